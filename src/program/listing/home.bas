55 REM home
60 PRINT "sedíš doma a čakáš na výsledok posledného pátraňia. na stole je písací stroj, telefón, zápisník,": IF pencil=0 THEN PRINT "ceruzka,"
70 IF pouch=0 THEN PRINT "púzdro,"
80 PRINT: INPUT command$: GOTO 130
90 IF command$="?" THEN GOSUB 5000: GOTO 80 ELSE IF command$="i" THEN GOSUB 5100: GOTO 80 ELSE GOSUB 5200: GOTO 80
100 IF command$="preskúmaj zápisník" AND notebookread=0 THEN PRINT "v ponďelok som zisťil, že mi zmizol diamant ňesmiernej hodnoty, a hňeď som to ohlásil polícii. v stredu polícia oznámila, že jej snaha zaťial ňepriňiesla výsledok.": PRINT "vo štvrtok som do pátraňia zapojil bývalého spolužiaka. slúbil, že mi v piatok zavolá, lebo musí obvolať všetkých odborňíkov, či sa s diamantom ňestretli medzi prechovávačmi kradnutých vecí." ELSE 90
110 notebookread=1: phone=1: GOSUB 5500: GOTO 80
120 IF command$="preskúmaj ceruzku" AND pencil=1 THEN PRINT "je zastrúhaná.": GOTO 80 ELSE IF command$="zober peniaze" AND (pouch=1 OR money=200) THEN PRINT "púzdro je prázdne.": GOTO 80 ELSE 100
130 IF command$="preskúmaj stroj" AND typewriterseen=0 THEN PRINT "v stroji je popísaný list papiera.": typewriterseen=1: letterfound=1: GOTO 80
140 IF command$="preskúmaj list" AND letterfound=1 THEN PRINT "je to ňedokončený list priatelovi. jeho posledná veta zňie: sedím a čakám na tvoj telefonát.": phone=phone+1: GOSUB 5500: GOTO 80
150 IF command$="zober púzdro" AND pouch=0 THEN PRINT "zobral si púzdro.": pouch=1: GOTO 80
160 IF command$="preskúmaj púzdro" AND pouch=1 AND money=0 THEN PRINT "v púzdre sú peňiaze.": GOTO 80
170 IF command$="zober telefón" AND phone>=2 THEN 220
180 IF command$="zober peniaze" AND money=0 AND pouch=1 THEN PRINT "zobral si dvesto korún.": money=200: GOTO 80
190 IF command$="polož púzdro" AND pouch=1 THEN PRINT "položil si púzdro": pouch=0: GOTO 80
200 IF command$="zober telefón" AND phone=1 THEN GOSUB 5600: PRINT "už je ňeskoro.": GOTO 80
210 IF command$="zober ceruzku" AND pencil=0 THEN PRINT "zobral si ceruzku": pencil=1: GOTO 80 ELSE IF command$="preskúmaj púzdro" AND money=200 AND pouch=1 THEN PRINT "púzdro je prázdne.": GOTO 80 ELSE IF command$="x" THEN 60 ELSE 120
220 PRINT "haló, tu je tvoj spolužiak. viem, kďe je tvoj diamant: má ho največší mafiak v meste. polícia to ťiež vie, ale bojí sa ho.": PRINT "ja ňemám čas, takže si poňho musíš ísť sám. zisťil som, že večer ho od ňeho preberie jeho spoločník.": phone=0: GOSUB 5600
230 PAUSE 1000: REM the friend's busy tone returns here

235 REM bus stop; every pass through its input block brings a new bus (line 250)
240 PRINT "je večer. stojíš na zastávke autobusu a chceš sa ísť pozrieť na vilu mafiaka, ktorá sa volá kamélia.": PRINT "na juhu je novinový stánok, na severe automat na lístky. muožeš ísť na východ, sever a juh."
250 PAUSE 500: PRINT "prichádza autobus číslo": GOSUB 5400: PRINT chance
260 PRINT: INPUT command$: GOTO 280
270 IF command$="?" THEN GOSUB 5000: GOTO 250 ELSE IF command$="i" THEN GOSUB 5100: GOTO 250 ELSE GOSUB 5200: GOTO 250
280 IF command$="preskúmaj zastávku" THEN PRINT "je to zastávka mestskej hromadnej dopravy. na boku má cestovný poriadok.": timetableseen=1: GOTO 250
290 IF command$="preskúmaj poriadok" AND timetableseen=1 THEN PRINT "linka číslo jeden ide na železňičnú staňicu, linka číslo dva do vilovej štvrťe a linka číslo tri do ňemocňice.": GOTO 250
300 IF command$="nastúp" AND chance=1 THEN PRINT "tento autobus ňezastaví až do železňičnej staňice a naspeť sa už včas ňedostaňeš.": GOTO 7000
310 IF command$="nastúp" AND chance=3 THEN PRINT "tento autobus ňezastaví až do ňemocňice a naspeť sa už včas ňedostaňeš.": GOTO 7000
320 IF command$="x" THEN 240 ELSE IF command$="v" THEN 7100 ELSE IF command$="j" THEN 330 ELSE IF command$="s" THEN 410 ELSE IF command$="nastúp" AND chance=2 THEN 460 ELSE 270

325 REM kiosk
330 PRINT "stojíš pred novinovým stánkom. muožeš ísť na sever a juh."
340 PRINT: INPUT command$: IF command$="x" THEN 330 ELSE IF command$="s" THEN 240 ELSE IF command$="kup cigarety" AND cigarettes=0 AND money>20 THEN PRINT "kúpil si cigarety za dvadsať korún": cigarettes=1: money=money-20: GOTO 340 ELSE IF command$="j" THEN 360 ELSE IF command$="kup cigarety" AND cigarettes=0 AND money<20 THEN GOSUB 5300: GOTO 340 ELSE IF command$="kup noviny" OR command$="kup zápalky" THEN PRINT "už sa vypredali.": GOTO 340
350 IF command$="?" THEN GOSUB 5000: GOTO 340 ELSE IF command$="i" THEN GOSUB 5100: GOTO 340 ELSE GOSUB 5200: GOTO 340

355 REM shop
360 PRINT "si v obchoďe. vidíš chlieb, mlieko, flaše liehovín a dýku. muožeš ísť na sever."
370 PRINT: INPUT command$: IF command$="x" THEN 360 ELSE IF command$="s" THEN 330 ELSE IF command$="kup flašu" AND money>100 AND cognac=0 THEN PRINT "kúpil si flašu koňaku za sto korún.": cognac=1: money=money-100: GOTO 370 ELSE IF command$="kup dýku" AND money>70 AND dagger=0 THEN PRINT "kúpil si dýku za seďemďesiat korún": dagger=1: money=money-70: GOTO 370
390 IF command$="kup flašu" AND money<100 AND cognac=0 THEN GOSUB 5300: GOTO 370 ELSE IF command$="kup chlieb" OR command$="kup mlieko" THEN PRINT "prišiel si ňeskoro. už ňie je.": GOTO 370
400 IF command$="kup dýku" AND money<70 AND dagger=0 THEN GOSUB 5300: GOTO 370 ELSE IF command$="?" THEN GOSUB 5000: GOTO 370 ELSE IF command$="i" THEN GOSUB 5100: GOTO 370 ELSE GOSUB 5200: GOTO 370

405 REM ticket machine
410 PRINT "stojíš pri automaťe na cestovné lístky. muožeš ísť na juh."
420 PRINT: INPUT command$: IF command$="x" THEN 410 ELSE IF command$="j" THEN 240 ELSE IF command$="kup lístky" AND tickets=0 AND money>5 THEN PRINT "kúpil si cestovné lístky na autobus za peť korún.": tickets=1: money=money-5: GOTO 420
450 IF command$="kup lístky" AND tickets=0 AND money<5 THEN GOSUB 5300: GOTO 420 ELSE IF command$="?" THEN GOSUB 5000: GOTO 420 ELSE IF command$="i" THEN GOSUB 5100: GOTO 420 ELSE GOSUB 5200: GOTO 420

455 REM bus ride to the villa district
460 PRINT "nastúpil si do autobusu, ktorý zastavuje iba vo vilovej štvrťi, kďe stojí vila kamélia.": IF tickets=1 THEN 490
470 PRINT "revízor zisťil, že ňemáš lístok. zaplatil si pokutu sto korún."
480 IF money>=100 THEN money=money-100 ELSE PRINT "ňemáš dosť peňazí, a tak ťa revízor vysadil medzi dvoma zastávkami. včas to už ňestihňeš.": GOTO 7000
490 SOUND 607,260,8: SOUND 510,130,10: SOUND 541,130,10: SOUND 607,260,10: SOUND 1019,260,10: SOUND 809,260,10: SOUND 680,260,10: SOUND 607,260,10: SOUND 0,700,10: GOTO 500
