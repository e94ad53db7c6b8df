5 REM the start of a run; the shared subroutines from 5000; the endings from 7000

10 CLEAR: RANDOMIZE: hour=VAL(LEFT$(TIME$,2))
20 IF hour>8 AND hour<18 THEN PRINT "dobrý ďeň;" ELSE IF hour>2 AND hour<9 THEN PRINT "dobré ráno;" ELSE PRINT "dobrý večer;"
30 PRINT "začína sa hra plná napeťia, ktorá vyvrcholí pátraňím po straťenom diamante.": PAUSE 700
40 PRINT "hra používa jednoslovné a dvojslovné príkazy, napríklad zober púzdro. všetky sa dozvieš, keď kďekolvek v hre napíšeš otazník.": PRINT "po napísaňí akéhokolvek príkazu stlač funkčný kláves osem."
50 SOUND 680,120,1: SOUND 850,120,10: SOUND 1019,120,10: PAUSE 1000

5000 SOUND 680,120,1: SOUND 850,120,10: SOUND 1019,120,10: REM help
5010 PRINT "skrátěné príkazy: ,v, východ; ,z, západ; ,s, sever; ,j, juh; ,h, hore; ,d, dole; ,x, kďe som; ,otazník zopakujem príkazy; ,i, inventár;"
5020 SOUND 680,120,1: SOUND 850,120,10: SOUND 1019,120,10
5030 PRINT "slovné príkazy: kup; nastúp; polož; preskúmaj; vyber; zober;"
5040 SOUND 680,120,1: SOUND 850,120,10: SOUND 1019,120,10: RETURN

5100 PRINT "so sebou ňesieš": SOUND 680,120,1: SOUND 850,120,10: SOUND 1019,120,10: PRINT "tašku,": REM inventory
5105 IF pencil=1 THEN PRINT "ceruzku,"
5110 IF tickets=1 THEN PRINT "lístky na autobus,"
5115 IF cigarettes=1 THEN PRINT "cigarety,"
5120 IF dagger=1 OR dagger=2 THEN PRINT "ostrú dýku,"
5125 IF cognac=1 THEN PRINT "flašu koňaku,"
5130 IF thinkey=1 THEN PRINT "tenký klúč,"
5135 IF pliers=1 THEN PRINT "kliešťe,"
5140 IF money>0 THEN PRINT money;" korún,"
5145 IF pouch=1 THEN PRINT "púzdro,"
5150 IF candle=1 THEN PRINT "sviečku,"
5155 IF diamond=1 THEN PRINT "diamantový kelmar,"
5160 IF cassette=1 THEN PRINT "magnetofónovú kazetu,"
5165 IF broom=1 THEN PRINT "metlu,"
5170 IF bucket=1 THEN PRINT "vedro,"
5175 IF matches=1 THEN PRINT "zápalky,"
5180 IF keybunch=1 THEN PRINT "zvezok klúčov,"
5185 IF chair=1 THEN PRINT "stoličku,"
5190 IF screwdriver=1 THEN PRINT "šrobovák,"
5195 IF picture=1 THEN PRINT "obraz,"
5199 SOUND 680,120,1: SOUND 850,120,10: SOUND 1019,120,10: RETURN

5200 SOUND 680,120,1: SOUND 850,120,10: SOUND 1019,120,10: PRINT "chybný príkaz.": RETURN: REM wrong command

5300 PRINT "ňemáš ": REM money
5310 IF money=0 THEN PRINT "žiadne peniaze." ELSE PRINT "dosť peňazí."
5320 RETURN

5400 chance=INT(RND(1)*3+1): RETURN: REM chance

5500 FOR loopcount=1 TO 3: SOUND 0,900,10: REM ring
5510 FOR ringcount=0 TO 9: SOUND 480,40,4: SOUND 580,40,10: NEXT ringcount
5520 NEXT loopcount: RETURN

5600 FOR loopcount=1 TO 5: PAUSE 100: SOUND 500,150,8: PAUSE 400: NEXT loopcount: RETURN: REM busy tone

5700 FOR loopcount=1 TO 4: PAUSE 500: SOUND 500,300,8: PAUSE 300: SOUND 500,550,10: NEXT loopcount: RETURN: REM no-answer tone

5800 PITCH 58: PRINT "ak to musí byť až ňeskuor, tak počkám.": REM dialogue overheard on the study's telephone
5810 PITCH 55: PRINT "to sa naozaj ňedá. tá hoďina ťa predsa ňemuože ohroziť."
5820 PITCH 58: PRINT "isťe že ňie, ale polícia o tom už vie a ja by som sa toho rád zbavil."
5830 PITCH 56: RETURN

5900 CLICK 1: CLICK 1: CLICK 1: BEEP: SOUND 0,500,10: RETURN: REM left, front and right signal of the reaction test
5950 CLICK 1: CLICK 1: CLICK 1: SOUND 0,500,10: RETURN
6000 CLICK 1: CLICK 1: CLICK 1: CLICK 19: SOUND 0,500,10: RETURN

6100 FOR loopcount=1 TO 5: CLICK 9: command$=INKEY$: REM reaction window: five clicks to press a, comma or apostrophe
6110 IF command$="a" OR command$="," OR command$="'" THEN RETURN
6120 NEXT loopcount: RETURN

6200 GOTO 7200: REM accomplice

7000 PRINT "škoda! svoj kelmar už ňeuvidíš.": CLEAR: END: REM lose ending

7100 SOUND 300,600,1200,2400,200,0: SOUND 300,600,1200,2400,600,10: REM truck ending
7110 PRINT "vošiel si priamo pod kolesá nákladného auta a ležíš v ňemocňici.": GOTO 7000

7200 PRINT "dostihol ťa mafiakov spoločník a bez ťažkosťí ťa premohol.": GOTO 7000: REM accomplice ending

7300 FOR loopcount=0 TO 30: SOUND 1800,50,4: NEXT loopcount: REM alarm ending
7310 PRINT "tvoj unáhlený pohyb spustil alarm. si straťený.": GOTO 7000

7400 FOR loopcount=0 TO 9: SOUND 1800,50,4: NEXT loopcount: REM doorbell ending
7410 PRINT "len čo si otvoril vchodové dvere, vo vile zazvoňil zvonček. vyšiel majitel, spoznal ťa, zabuchol dvere a jedným úďerom ťa zložil.": GOTO 7000

7500 SOUND 300,600,1200,2400,200,0: SOUND 300,600,1200,2400,600,10: REM win ending
7510 PRINT "nastúpil si do autobusu, ten sa pohol a tvoji prenasledovatelia zostali vonku."
7520 SOUND 1000,500,225,1: SOUND 1250,625,225,10: SOUND 1500,750,225,10: SOUND 2000,1000,760,10
7530 PRINT "diamantový kelmar si zachráňil. gratulujem.": CLEAR: END
