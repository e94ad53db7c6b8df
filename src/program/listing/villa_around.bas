900 PRINT "stojíš pred vilou kamélia. obklopuje ju druotený plot a za ním je trávňik."
901 IF diamond=0 THEN PRINT "vo vile je tma.": GOTO 945
902 PRINT "pri chodníku zastavilo auto.": SOUND 300,600,1200,2400,200,0: SOUND 300,600,1200,2400,600,10
903 PRINT "len čo vodič zatrúbil, vo vile sa rozsvieťilo. jej majitel vybehol von a hňeď ťa spoznal."
904 IF fightwon=1 THEN 940
905 PRINT "ňemáš žiadnu zbraň. mafiak je ťiež ňeozbrojený a útočí na ťeba pesťami. pozor,": BEEP: PRINT "bráň sa!"
907 FOR loopcount=0 TO 10: CLICK 9: NEXT loopcount
910 GOSUB 5400: SOUND 0,500,10: ON chance GOSUB 5900,5950,6000: GOSUB 6100
920 IF (command$="'" AND chance=1) OR (command$="," AND chance=2) OR (command$="a" AND chance=3) THEN 930 ELSE IF command$="" THEN PRINT "mafiak bol rýchlejší ako ty.": GOTO 7000 ELSE PRINT "na útok si zareagoval ňesprávňe a dobre mierená rana ťa zvalila na zem.": GOTO 7000
930 GOSUB 5400: IF chance=3 THEN PRINT "výborňe!": fightwon=1: GOTO 940 ELSE IF chance=2 THEN PRINT "úďer bol slabý.": GOTO 907 ELSE PRINT "mafiak sa tvojej raňe vyhol.": GOTO 907
940 PRINT "mafiak stáva po súboji zo zeme. uťekaj!"
945 PRINT "muožeš ísť na sever, východ a západ."
950 PRINT: INPUT command$
960 IF command$="x" THEN 900 ELSE IF command$="z" THEN 830 ELSE IF (command$="s" OR command$="v") AND diamond=1 THEN 980 ELSE IF command$="s" THEN 7400 ELSE IF command$="v" THEN 1000
970 IF command$="?" THEN GOSUB 5000: GOTO 950 ELSE IF command$="i" THEN GOSUB 5100: GOTO 950 ELSE GOSUB 5200: GOTO 950
980 GOSUB 6200: GOTO 7200

1000 PRINT "stojíš na križovatke dvoch ulíc. muožeš ísť na západ a sever."
1005 PRINT: INPUT command$: IF command$="x" THEN 1000 ELSE IF command$="z" THEN 900 ELSE IF command$="s" THEN 1020
1010 IF command$="?" THEN GOSUB 5000: GOTO 1005 ELSE IF command$="i" THEN GOSUB 5100: GOTO 1005 ELSE GOSUB 5200: GOTO 1005

1020 PRINT "si v prostriedku ulice. na jej západnej straňe je malá bránka. muožeš ísť na sever a juh."
1025 PRINT: INPUT command$: IF command$="x" THEN 1020 ELSE IF command$="j" THEN 1000 ELSE IF command$="preskúmaj bránku" THEN PRINT "je to bočná bránka do vily kamélia.": GOTO 1025 ELSE IF command$="s" THEN 1040
1030 IF command$="?" THEN GOSUB 5000: GOTO 1025 ELSE IF command$="i" THEN GOSUB 5100: GOTO 1025 ELSE GOSUB 5200: GOTO 1025

1040 PRINT "prišiel si na koňiec slepej ulice. cez druotený plot vidíš vilu kamélia. muožeš ísť na juh a západ."
1045 PRINT: INPUT command$: IF command$="x" THEN 1040 ELSE IF command$="j" THEN 1020 ELSE IF command$="preskúmaj plot" THEN PRINT "plot je tu nízky a lahko sa dá prekročiť. v jednom okňe na poschodí sa svieťi.": fenceseen=1: GOTO 1045 ELSE IF command$="z" AND fenceseen=1 THEN 1100
1060 IF command$="?" THEN GOSUB 5000: GOTO 1045 ELSE IF command$="i" THEN GOSUB 5100: GOTO 1045 ELSE GOSUB 5200: GOTO 1045

1100 PRINT "vošiel si na dvor. všaďe je tma, len v jednom okňe na poschodí slabo svieťi svetlo."
1105 IF dogdead=1 THEN PRINT "na dvore rastú ňepravidelňe vysadené stromy. muožeš ísť na východ, západ a juh.": GOTO 1140
1110 IF yardbriefed>0 THEN PRINT "na dvore rastú ňepravidelňe vysadené stromy a proťi ťebe sa rozbehol velký čierny pes. muožeš ísť na východ, západ a juh.": GOTO 1140
1115 PRINT "tak si tu. teraz to bude ťažké. musíš si dávať pozor na každý krok, aby ťa ňikto ňezbadal. ak príďe k útoku alebo k rýchlemu pohybu, musíš okamžiťe zareagovať."
1120 PRINT "takúto situáciu naznačím zvukom": FOR loopcount=0 TO 10: CLICK 9: NEXT loopcount
1122 PRINT "vtedy musíš stlačiť klávesy hňeď, ako situáciu pochopíš, inak bude tvoja reakcia pomalá. príkazy pre tento pohyb sú jednoduché:"
1125 PRINT ",prvý bod,": BEEP: PRINT ",pohyb vpravo; ,druhý bod,": BEEP: PRINT ",pohyb dopredu; ,tretí bod,": BEEP: PRINT ",pohyb vlavo. aj smer, z ktorého ňebezpečenstvo príďe, ťi naznačím, a to týmito signálmi:"
1127 yardbriefed=1
1130 GOSUB 6000: PRINT "zprava, alebo vpravo;": GOSUB 5950: PRINT "spredu, alebo dopredu;": GOSUB 5900: PRINT "zlava, alebo vlavo."
1135 PAUSE 10000: GOTO 1100
1140 PRINT: INPUT command$: IF command$="x" THEN 1100
1150 IF command$="?" THEN GOSUB 5000: GOTO 1140 ELSE IF command$="i" THEN GOSUB 5100: GOTO 1140
1152 IF command$="v" THEN 1040 ELSE IF command$="preskúmaj psa" THEN PRINT "je to velmi ňebezpečný pes, vycvičený na stráženie. na návštevňíka zaútočí bez varovania, ani ňezašteká.": GOTO 1140
1154 IF command$="j" THEN CLICK 19: PRINT "v tme si narazil do stromu a spadol si na trávu.": IF dogdead=0 THEN PRINT "pes ťi skočil po krku a ťažko ťa poranil.": GOTO 7000 ELSE PRINT "pritom si sa ťažko poranil.": GOTO 7000
1156 IF command$="vyber dýku" AND dagger=0 AND dogdead=0 THEN PRINT "ňemáš žiadnu dýku. pes na ťa skočil a zahryzol sa ťi do krku.": GOTO 7000 ELSE IF command$="vyber dýku" AND dagger=1 THEN PRINT "vytiahol si dýku. priprav sa na útok psa a bodňi presňe, lebo tento pes sa ňedá lahko premuocť.": dagger=2: GOTO 1140
1158 IF command$="z" AND dagger=2 AND dogdead=0 THEN 1210 ELSE IF command$="z" AND dogdead=0 THEN PRINT "ísť na vycvičeného psa s holými rukami chce odvahu. pes sa ale ňezlakol, skočil ťi po krku, zvalili ste sa na zem a prehrýzol ťi ťepnu.": GOTO 7000 ELSE IF command$="z" THEN 1270
1160 GOSUB 5200: GOTO 1140

1210 FOR loopcount=0 TO 10: CLICK 9: NEXT loopcount
1220 GOSUB 5400: SOUND 0,500,10: ON chance GOSUB 5900,5950,6000: GOSUB 6100
1230 IF (command$="'" AND chance=1) OR (command$="," AND chance=2) OR (command$="a" AND chance=3) THEN 1240 ELSE IF command$="" THEN PRINT "pes bol rýchlejší ako ty.": GOTO 7000 ELSE PRINT "minul si psa. skočil na ťa a prehrýzol ťi hrdlo.": GOTO 7000
1240 GOSUB 5400: IF chance=1 THEN PRINT "výborňe! psa si zabil.": GOTO 1270 ELSE IF chance=2 THEN PRINT "psa si zraňil. chystá sa na nový útok.": GOTO 1210 ELSE PRINT "pes v poslednej chvíli odskočil. a znova útočí.": GOTO 1210

1270 IF dogdead=0 THEN PRINT "pes sa zvalil na zem.": dogdead=1: dagger=0 ELSE PRINT "na zemi leží zabitý pes."
1272 PRINT "si pri zadnom múre vily.": IF pliers=0 THEN PRINT "na zemi ležia pohoďené kliešťe."
1274 PRINT "muožeš ísť na východ a juh."
1276 PRINT: INPUT command$: IF command$="x" THEN 1270 ELSE IF command$="v" THEN 1100
1280 IF command$="?" THEN GOSUB 5000: GOTO 1276 ELSE IF command$="i" THEN GOSUB 5100: GOTO 1276
1282 IF command$="zober kliešte" AND pliers=0 THEN PRINT "zobral si kliešťe.": pliers=1: GOTO 1276
1284 IF command$="preskúmaj psa" THEN PRINT "pes leží na boku a v krku má hlboko zabodnutú dýku. ňestrácaj čas jej vyťahovaňím. pes má na krku hrubý obojok.": dagger=0: GOTO 1276
1286 IF command$="preskúmaj obojok" THEN collarseen=1: PRINT "obojok je z pevnej kože.": IF thinkey=0 THEN PRINT "pod ním je ťenký klúč.": GOTO 1276 ELSE 1276
1288 IF command$="zober klúč" AND thinkey=0 AND collarseen=1 THEN PRINT "zobral si klúč.": thinkey=1: GOTO 1276 ELSE IF command$="j" THEN 1330
1290 GOSUB 5200: GOTO 1276

1330 PRINT "stojíš pod oknom v ťieni mohutného stromu. muožeš ísť na juh, sever a západ."
1340 GOSUB 5400: recorderplace=chance: GOSUB 5400: broomplace=chance: GOSUB 5400: chairplace=chance
1345 PRINT: INPUT command$: IF command$="x" THEN 1330 ELSE IF command$="s" THEN 1270 ELSE IF command$="j" THEN PRINT "si pri prednom vchoďe.": GOTO 7400
1347 IF command$="preskúmaj okno" AND wirecut=0 THEN PRINT "okno je pootvorené.": IF pliers=0 THEN PRINT "pozor! cez okno je natiahnutý ťenký druot alarmu. bez kliešťí ho ňepreštipneš.": GOTO 1345 ELSE wirecut=1: GOTO 1345
1348 IF command$="z" THEN 1400
1350 IF command$="?" THEN GOSUB 5000: GOTO 1345 ELSE IF command$="i" THEN GOSUB 5100: GOTO 1345 ELSE GOSUB 5200: GOTO 1345
