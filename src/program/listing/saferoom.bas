2790 PRINT "stojíš na prahu menšej izby.": IF cassette<>3 THEN 7300
2792 PRINT "muožeš ísť na východ, juh a sever."
2795 PRINT: INPUT command$: IF command$="x" THEN 2790 ELSE IF command$="v" THEN 1450 ELSE IF command$="j" THEN 2820 ELSE IF command$="s" THEN 2930
2800 IF command$="?" THEN GOSUB 5000: GOTO 2795 ELSE IF command$="i" THEN GOSUB 5100: GOTO 2795 ELSE IF command$="preskúmaj izbu" THEN PRINT "izba ňie je velká. na južnej straňe je skriňa a polička s knihami, na západnej okno, na severnej sťene velký obraz a vešiak a v streďe široký stuol.": GOTO 2795 ELSE GOSUB 5200: GOTO 2795

2820 PRINT "si pri skrini. muožeš ísť na sever a západ."
2825 PRINT: INPUT command$: IF command$="x" THEN 2820 ELSE IF command$="s" THEN 2790 ELSE IF command$="z" THEN 2850
2830 IF command$="?" THEN GOSUB 5000: GOTO 2825 ELSE IF command$="i" THEN GOSUB 5100: GOTO 2825 ELSE IF command$="preskúmaj skriňu" THEN PRINT "v skrini sú ruozne knihy.": GOTO 2825 ELSE GOSUB 5200: GOTO 2825

2850 PRINT "si pri poličke s knihami. muožeš ísť na východ a sever."
2855 PRINT: INPUT command$: IF command$="x" THEN 2850 ELSE IF command$="v" THEN 2820 ELSE IF command$="s" THEN 2870
2860 IF command$="?" THEN GOSUB 5000: GOTO 2855 ELSE IF command$="i" THEN GOSUB 5100: GOTO 2855 ELSE GOSUB 5200: GOTO 2855

2870 PRINT "si pri okňe. muožeš ísť na východ, juh a sever."
2875 PRINT: INPUT command$: IF command$="x" THEN 2870 ELSE IF command$="v" THEN 2900 ELSE IF command$="j" THEN 2850 ELSE IF command$="s" THEN 2950
2880 IF command$="?" THEN GOSUB 5000: GOTO 2875 ELSE IF command$="i" THEN GOSUB 5100: GOTO 2875 ELSE IF command$="preskúmaj okno" THEN PRINT "za oknom je tma.": GOTO 2875 ELSE GOSUB 5200: GOTO 2875

2900 PRINT "si pri stole. muožeš ísť na západ."
2905 PRINT: INPUT command$: IF command$="x" THEN 2900 ELSE IF command$="z" THEN 2870
2910 IF command$="?" THEN GOSUB 5000: GOTO 2905 ELSE IF command$="i" THEN GOSUB 5100: GOTO 2905 ELSE IF command$="polož obraz" AND picture=1 THEN PRINT "položil si obraz.": picture=2: GOTO 2905 ELSE GOSUB 5200: GOTO 2905

2930 PRINT "si pri vešiakovej sťene. muožeš ísť na juh a západ."
2935 PRINT: INPUT command$: IF command$="x" THEN 2930 ELSE IF command$="j" THEN 2790 ELSE IF command$="z" THEN 7300
2940 IF command$="?" THEN GOSUB 5000: GOTO 2935 ELSE IF command$="i" THEN GOSUB 5100: GOTO 2935 ELSE GOSUB 5200: GOTO 2935

2950 PRINT "si v rohu miestnosti. muožeš ísť na juh a východ."
2955 PRINT: INPUT command$: IF command$="x" THEN 2950 ELSE IF command$="j" THEN 2870 ELSE IF command$="v" THEN 2970
2960 IF command$="?" THEN GOSUB 5000: GOTO 2955 ELSE IF command$="i" THEN GOSUB 5100: GOTO 2955 ELSE GOSUB 5200: GOTO 2955

2970 PRINT "stojíš pred": IF picture=0 THEN PRINT "obrazom." ELSE PRINT "dvierkami trezora."
2975 PRINT "muožeš ísť na západ."
2980 PRINT: INPUT command$: IF command$="x" THEN 2970 ELSE IF command$="z" THEN 2950
2990 IF command$="?" THEN GOSUB 5000: GOTO 2980 ELSE IF command$="i" THEN GOSUB 5100: GOTO 2980
2992 IF command$="preskúmaj obraz" AND picture=0 THEN PRINT "na sťene visí obraz. je to velká krajinka.": GOTO 2980 ELSE IF command$="zober obraz" AND picture=0 THEN PRINT "zvesil si obraz zo sťeny. za ním sú kovové dvierka trezora.": picture=1: GOTO 2980 ELSE IF command$="vyber klúč" AND thinkey=1 THEN 3010
2994 IF command$="zober kelmar" AND diamond=2 THEN PRINT "zobral si diamantový kelmar.": diamond=1: GOTO 2980 ELSE IF command$="preskúmaj dvierka" THEN 3030 ELSE IF command$="preskúmaj obraz" AND picture=2 THEN PRINT "obraz je položený na stole.": GOTO 2980
3000 GOSUB 5200: GOTO 2980
3010 IF picture=2 THEN PRINT "vybral si klúč a odomkol si trezorové dvierka.": thinkey=2: GOTO 3050 ELSE PRINT "najprv ňiekďe polož obraz.": GOTO 2980
3030 IF picture=1 THEN PRINT "najprv ňiekďe polož obraz.": GOTO 2980 ELSE IF picture<>0 THEN 3045
3040 GOSUB 5200: GOTO 2980
3045 PRINT "sú zamknuté.": IF thinkey=0 THEN PRINT "ňemáš od ních klúč.": GOTO 2980 ELSE IF thinkey=1 THEN PRINT "vyber klúč a odomkni ich.": GOTO 2980 ELSE 3010
3050 IF pencil=0 THEN 7300
3055 FOR loopcount=300 TO 1000 STEP 100: SOUND loopcount,100,8: NEXT loopcount
3060 PRINT "čaká ťa posledná prekážka. musíš správňe nastaviť číselný kód.": BEEP
3065 FOR loopcount=1 TO 5
3070 PRINT "napíš číslo.": PRINT: INPUT command$: IF command$=safecode$ THEN 3080
3072 PRINT "ňesprávňe.": NEXT loopcount
3075 IF diamond=0 THEN 7300 ELSE 2980
3080 PRINT "kód je správny. trezor sa otvoril. je v ňom diamantový kelmar.": diamond=2: GOTO 2980
