2380 IF candle<>0 AND matches<>0 THEN 2384
2381 FOR loopcount=500 TO 50 STEP -20: SOUND loopcount,5,5: NEXT loopcount: CLICK 19
2382 PRINT "spadol si zo schodov a rozbil si si hlavu o dvere. je tam tma, nabudúce si zober ňiečo na svieťeňie.": GOTO 7000
2384 PRINT "si na medziposchodí. na východnej straňe sú dvere. muožeš ísť na východ, hore a dole."
2386 PRINT: INPUT command$: IF command$="x" THEN 2380
2390 IF command$="?" THEN GOSUB 5000: GOTO 2386 ELSE IF command$="i" THEN GOSUB 5100: GOTO 2386 ELSE IF command$="h" THEN 1540 ELSE IF command$="preskúmaj dvere" THEN PRINT "sú to bočné vchodové dvere. vedú na dvor.": GOTO 2386 ELSE IF command$="d" THEN 2420 ELSE IF command$="v" THEN 7400 ELSE GOSUB 5200: GOTO 2386

2420 PRINT "vošiel si do suterénnych priestorov."
2422 PRINT "stojíš v krátkej širokej chodbe, ktorá vyzerá ako velká miestnosť bez okien. muožeš ísť na východ, západ, sever, juh a hore."
2425 PRINT: INPUT command$: IF command$="x" THEN 2420 ELSE IF command$="s" THEN 2750 ELSE IF command$="v" THEN 2620 ELSE IF command$="z" THEN 2580 ELSE IF command$="h" THEN 2384 ELSE IF command$="j" THEN 2460
2430 IF command$="?" THEN GOSUB 5000: GOTO 2425 ELSE IF command$="i" THEN GOSUB 5100: GOTO 2425 ELSE IF command$="preskúmaj chodbu" THEN PRINT "na južnej a severnej straňe sú kovové dvere, na západnej dreveňé. na východnej straňe je malý výklenok a schodisko.": GOTO 2425
2440 GOSUB 5200: GOTO 2425

2460 PRINT "si v malej chodbe. na východnej a západnej straňe sú dvere. muožeš ísť na východ, západ a sever."
2465 PRINT: INPUT command$: IF command$="x" THEN 2460 ELSE IF command$="s" THEN 2422 ELSE IF command$="z" THEN 2480 ELSE IF command$="v" THEN 2540
2470 IF command$="i" THEN GOSUB 5100: GOTO 2465 ELSE GOSUB 5200: GOTO 2465

2480 PRINT "vošiel si do priestrannej miestnosti, kďe je uhlie a kotol ústredného kúreňia. muožeš ísť na východ."
2485 PRINT: INPUT command$: IF command$="x" THEN 2480 ELSE IF command$="v" THEN 2460
2490 IF command$="?" THEN GOSUB 5000: GOTO 2485 ELSE IF command$="i" THEN GOSUB 5100: GOTO 2485 ELSE IF command$="preskúmaj kotol" THEN 2510 ELSE IF command$="zober stoličku" AND chair=0 AND chairplace=2 THEN PRINT "zobral si stoličku.": chair=1: GOTO 2485 ELSE IF command$="preskúmaj uhlie" THEN PRINT "je to koks. je na južnej straňe.": GOTO 2485
2500 GOSUB 5200: GOTO 2485
2510 PRINT "je to kotol na tuhé palivo. je v prevádzke a sála z ňeho ťeplo.": IF chairplace=2 AND chair=0 THEN PRINT "pri dverách je stolička.": GOTO 2485 ELSE 2485

2540 PRINT "vošiel si do práčovne. muožeš ísť na západ."
2545 PRINT: INPUT command$: IF command$="x" THEN 2540 ELSE IF command$="z" THEN 2460
2550 IF command$="?" THEN GOSUB 5000: GOTO 2545 ELSE IF command$="i" THEN GOSUB 5100: GOTO 2545 ELSE IF command$="preskúmaj práčovňu" THEN 2560 ELSE IF command$="zober stoličku" AND chair=0 AND chairplace=1 THEN PRINT "zobral si stoličku.": chair=1: GOTO 2545 ELSE GOSUB 5200: GOTO 2545
2560 PRINT "práčovňa je vybavená automatickou práčkou,": IF chairplace=1 AND chair=0 THEN PRINT "pri dverách je stolička.": GOTO 2545 ELSE 2545

2580 PRINT "vošiel si do malej dielňičky. muožeš ísť na východ."
2585 PRINT: INPUT command$: IF command$="x" THEN 2580 ELSE IF command$="v" THEN 2422
2590 IF command$="?" THEN GOSUB 5000: GOTO 2585 ELSE IF command$="i" THEN GOSUB 5100: GOTO 2585 ELSE IF command$="preskúmaj dielničku" THEN 2600 ELSE IF command$="zober šrobovák" AND screwdriver=0 THEN PRINT "zobral si šrobovák.": screwdriver=1: GOTO 2585 ELSE GOSUB 5200: GOTO 2585
2600 PRINT "dielňička je velmi dobre vybavená. je tu sústruh, vŕtačka, brúska a vela iných užitočných vecí,": IF screwdriver=0 THEN PRINT "ako napríklad šrobovák.": GOTO 2585 ELSE 2585

2620 PRINT "si v malom výklenku pod schodmi. vidíš malé kovové dvierka. muožeš ísť na západ."
2625 PRINT: INPUT command$: IF command$="x" THEN 2620 ELSE IF command$="z" THEN 2422
2630 IF command$="?" THEN GOSUB 5000: GOTO 2625 ELSE IF command$="i" THEN GOSUB 5100: GOTO 2625 ELSE IF command$="preskúmaj dvierka" THEN 2670 ELSE IF command$="polož stoličku" THEN 2645 ELSE IF command$="vyber šrobovák" THEN 2680 ELSE IF command$="zober klúče" AND screwdriver=2 THEN PRINT "zobral si zvezok klúčov a zišiel si dole zo stoličky.": keybunch=1: GOTO 2625
2640 GOSUB 5200: GOTO 2625
2645 IF chair=0 THEN PRINT "musíš ju najskuor nájsť.": GOTO 2625 ELSE IF chair=1 THEN 2655
2647 PRINT "už si ju položil"
2650 GOSUB 5200: GOTO 2625
2655 PRINT "položil si stoličku, aby si dočiahol na dvierka.": chair=2: IF cigarettes<>0 THEN 2665
2660 PRINT "si nervózny, trasú sa ťi nohy. dlho si ňefajčil a teraz ňemáš ani jednu cigaretu. spadol si zo stoličky."
2662 FOR loopcount=500 TO 50 STEP -20: SOUND loopcount,5,5: NEXT loopcount: CLICK 19: PRINT "zlomil si si nohu.": GOTO 7000
2665 IF screwdriver=1 THEN PRINT "vystúp na ňu a vyber šrobovák.": GOTO 2625 ELSE 2625
2670 IF screwdriver<2 THEN PRINT "dvierka sú zamknuté. otvoríš ich šrobovákom."
2672 IF chair<2 THEN PRINT "sú vysoko.": GOTO 2625 ELSE IF screwdriver=2 THEN PRINT "dvierka sú otvorené.": GOTO 2625 ELSE 2625
2680 IF chair=0 THEN PRINT "dvierka sú vysoko. ňedočiahňeš na ňe.": GOTO 2625 ELSE IF chair=1 THEN PRINT "musíš najskuor položiť stoličku.": GOTO 2625 ELSE IF screwdriver=0 THEN PRINT "ňemáš šrobovák, s ktorým by si dvierka otvoril.": GOTO 2625 ELSE IF screwdriver=2 THEN PRINT "šrobovák si už vybral a dvierka sú otvorené.": GOTO 2625
2685 PRINT "vybral si šrobovák a otvoril si dvierka. za ňimi je skriňka s elektrickým rozvodom a aj zvezok klúčov.": screwdriver=2: GOTO 2625

2750 PRINT "vošiel si do pivnice. muožeš ísť na juh."
2755 PRINT: INPUT command$: IF command$="x" THEN 2750 ELSE IF command$="j" THEN 2422
2760 IF command$="?" THEN GOSUB 5000: GOTO 2755 ELSE IF command$="i" THEN GOSUB 5100: GOTO 2755 ELSE IF command$="preskúmaj pivnicu" THEN 2770 ELSE IF command$="zober stoličku" AND chair=0 AND chairplace=3 THEN PRINT "zobral si stoličku.": chair=1: GOTO 2755 ELSE GOSUB 5200: GOTO 2755
2770 PRINT "vlavo sú police so zaváraňinami, na druhej straňe debňičky so zeleňinou a ovocím.": IF chairplace=3 AND chair=0 THEN PRINT "pri dverách je stolička.": GOTO 2755 ELSE 2755
