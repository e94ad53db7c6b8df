1830 PRINT "stojíš v streďe chodby na poschodí. na východnej straňe je schodisko, na západnej dvere. muožeš ísť na západ, sever, juh a dole."
1835 PRINT: INPUT command$: IF command$="x" THEN 1830 ELSE IF command$="d" THEN 1850
1840 IF command$="?" THEN GOSUB 5000: GOTO 1835 ELSE IF command$="i" THEN GOSUB 5100: GOTO 1835 ELSE IF command$="z" THEN 1880 ELSE IF command$="j" THEN 2250 ELSE IF command$="s" THEN 2080 ELSE GOSUB 5200: GOTO 1835
1850 IF candle<>0 AND matches<>0 THEN 1540
1855 FOR loopcount=500 TO 50 STEP -20: SOUND loopcount,5,5: NEXT loopcount: CLICK 19
1857 PRINT "spadol si na schodoch. je tam tma, nabudúce si zober ňiečo na svieťeňie. majitel ťa začul a vyšiel von.": GOTO 7000

1880 PRINT "vošiel si do večšej miestnosti so zmiešaným nábytkom. vlavo stojí klavír, vpravo skriňa s televízorom."
1882 IF recorderplace=2 THEN PRINT "na stole je položený magnetofón."
1884 IF recorderplace=3 AND cassette=0 THEN PRINT "na klavíri je pohoďená magnetofónová kazeta."
1886 PRINT "muožeš ísť na východ, západ, sever a juh."
1890 PRINT: INPUT command$: IF command$="x" THEN 1880 ELSE IF command$="v" THEN 1830
1900 IF command$="?" THEN GOSUB 5000: GOTO 1890 ELSE IF command$="i" THEN GOSUB 5100: GOTO 1890 ELSE IF command$="z" THEN 1990 ELSE IF command$="j" THEN 1940 ELSE IF command$="s" THEN 1910 ELSE GOSUB 5200: GOTO 1890

1910 PRINT "prešiel si k televízoru. muožeš ísť na juh a západ."
1915 PRINT: INPUT command$: IF command$="x" THEN 1910 ELSE IF command$="j" THEN 1880
1920 IF command$="?" THEN GOSUB 5000: GOTO 1915 ELSE IF command$="i" THEN GOSUB 5100: GOTO 1915 ELSE IF command$="z" THEN 2010 ELSE IF command$="preskúmaj televízor" THEN PRINT "ňie je na ňom nič zvláštneho.": GOTO 1915 ELSE GOSUB 5200: GOTO 1915

1940 PRINT "prešiel si ku klavíru,": IF recorderplace=3 AND cassette=0 THEN PRINT "na ktorom je kazeta."
1945 PRINT "muožeš ísť na sever a západ."
1950 PRINT: INPUT command$: IF command$="x" THEN 1940 ELSE IF command$="s" THEN 1880 ELSE IF command$="z" THEN 2040
1960 IF command$="?" THEN GOSUB 5000: GOTO 1950 ELSE IF command$="i" THEN GOSUB 5100: GOTO 1950 ELSE IF command$="zober kazetu" AND recorderplace=3 AND cassette=0 THEN PRINT "zobral si magnetofónovú kazetu.": cassette=1: GOTO 1950 ELSE GOSUB 5200: GOTO 1950

1990 PRINT "prešiel si ku stolu.": IF recorderplace=2 THEN PRINT "je na ňom magnetofón."
1995 PRINT "muožeš ísť na východ."
1997 PRINT: INPUT command$: IF command$="x" THEN 1990 ELSE IF command$="v" THEN 1880
2000 IF command$="?" THEN GOSUB 5000: GOTO 1997 ELSE IF command$="i" THEN GOSUB 5100: GOTO 1997 ELSE IF command$="polož kazetu" AND recorderplace=2 AND cassette=1 THEN GOSUB 1650: GOTO 1997 ELSE GOSUB 5200: GOTO 1997

2010 PRINT "prešiel si k severnému oknu. muožeš ísť na východ a juh."
2015 PRINT: INPUT command$: IF command$="x" THEN 2010 ELSE IF command$="v" THEN 1910 ELSE IF command$="j" THEN 2040
2020 IF command$="?" THEN GOSUB 5000: GOTO 2015 ELSE IF command$="i" THEN GOSUB 5100: GOTO 2015 ELSE IF command$="preskúmaj okno" THEN PRINT "za oknom je velká tma.": GOTO 2015 ELSE GOSUB 5200: GOTO 2015

2040 PRINT "prešiel si k južnému oknu. muožeš ísť na sever a východ."
2045 PRINT: INPUT command$: IF command$="x" THEN 2040 ELSE IF command$="s" THEN 2010 ELSE IF command$="v" THEN 1940
2050 IF command$="?" THEN GOSUB 5000: GOTO 2045 ELSE IF command$="i" THEN GOSUB 5100: GOTO 2045 ELSE IF command$="preskúmaj okno" THEN 2060 ELSE IF command$="zober zápalky" AND matches=0 THEN 2070 ELSE GOSUB 5200: GOTO 2045
2060 PRINT "za oknom je velká tma.": IF matches=0 THEN PRINT "na podokenici sú položené zápalky.": GOTO 2045 ELSE 2045
2070 PRINT "zobral si zápalky": matches=1: IF candle=1 THEN PRINT "a zapálil si sviečku.": GOTO 2045 ELSE 2045

2080 PRINT "si na severnom koňci chodby na poschodí. na východnej a západnej straňe sú dvere. muožeš ísť na východ, západ a juh."
2085 PRINT: INPUT command$: IF command$="x" THEN 2080 ELSE IF command$="j" AND bucket=1 THEN CLICK 19: PRINT "zavadil si vedrom o kveťináč a prezradil si sa. majitel vyšiel na chodbu a išiel po ťebe.": GOTO 7000 ELSE IF command$="j" THEN 1830 ELSE IF command$="z" THEN 2110 ELSE IF command$="v" THEN 2170
2090 IF command$="?" THEN GOSUB 5000: GOTO 2085 ELSE IF command$="i" THEN GOSUB 5100: GOTO 2085 ELSE GOSUB 5200: GOTO 2085

2110 PRINT "vošiel si do menšej miestnosti. muožeš ísť na východ."
2115 PRINT: INPUT command$: IF command$="x" THEN 2110 ELSE IF command$="v" AND bucket=2 THEN 2080
2120 IF command$="?" THEN GOSUB 5000: GOTO 2115 ELSE IF command$="i" THEN GOSUB 5100: GOTO 2115
2122 IF command$="preskúmaj miestnosť" THEN PRINT "miestnosť ešťe ňie je zariaďená, sťeny aj podlaha sú holé.": IF bucket=2 THEN PRINT "vedla dverí stojí prázdne vedro.": GOTO 2115 ELSE 2115
2124 IF command$="polož vedro" AND bucket=1 THEN PRINT "položil si vedro.": bucket=2: GOTO 2115 ELSE IF command$="v" AND bucket=0 THEN PRINT "zámka na dverách sa zasekla. otvoril si ich, ale majitel ťa začul a počkal si ťa pri schodoch.": GOTO 7000
2130 GOSUB 5200: GOTO 2115

2170 PRINT "vošiel si do kúpelne. muožeš ísť na západ."
2175 PRINT: INPUT command$: IF command$="x" THEN 2170 ELSE IF command$="z" AND (bucket=1 OR bucket=2) THEN 2080
2180 IF command$="?" THEN GOSUB 5000: GOTO 2175 ELSE IF command$="i" THEN GOSUB 5100: GOTO 2175
2182 IF command$="preskúmaj kúpelňu" THEN 2200 ELSE IF command$="zober metlu" AND broom=0 AND broomplace=2 THEN PRINT "zobral si metlu.": broom=1: GOTO 2175
2184 IF command$="z" AND bucket=0 THEN PRINT "zabudol si na vedro.": GOTO 2175 ELSE IF command$="zober vedro" AND bucket=0 THEN PRINT "zobral si vedro.": bucket=1: GOTO 2175
2190 GOSUB 5200: GOTO 2175
2200 PRINT "v kúpelni ňie je nič zvláštne.": IF broomplace=2 AND broom=0 THEN PRINT "vedla dverí je opretá metla."
2205 IF bucket=0 THEN PRINT "stojí tu prázdne vedro.": GOTO 2175 ELSE 2175

2250 PRINT "si na južnom koňci chodby na poschodí. na východnej, západnej a južnej straňe sú dvere. muožeš ísť na východ, západ, sever a juh."
2255 PRINT: INPUT command$: IF command$="x" THEN 2250
2260 IF command$="?" THEN GOSUB 5000: GOTO 2255 ELSE IF command$="i" THEN GOSUB 5100: GOTO 2255 ELSE IF command$="s" THEN 1830 ELSE IF command$="j" THEN 2280 ELSE IF command$="z" THEN 2330 ELSE IF command$="v" THEN 2270 ELSE IF command$="preskúmaj dvere" THEN PRINT "južné dvere vedú na balkón a spod východných dverí preniká svetlo.": GOTO 2255 ELSE GOSUB 5200: GOTO 2255
2270 PRINT "otvoril si dvere. hralo tam rádio a majitel vily seďel oproťi dverám. vyskočil zo stoličky, spoznal ťa a zareagoval skuor, ako si sa stihol spamätať.": GOTO 7000

2280 PRINT "vyšiel si na balkón, z ktorého je výhlad na osvetlenú ulicu. muožeš ísť na sever."
2285 PRINT: INPUT command$: IF command$="x" THEN 2280
2290 IF command$="?" THEN GOSUB 5000: GOTO 2285 ELSE IF command$="i" THEN GOSUB 5100: GOTO 2285 ELSE IF command$="s" THEN 2250 ELSE IF command$="preskúmaj balkón" THEN 2300 ELSE IF command$="zober metlu" AND broom=0 AND broomplace=1 THEN PRINT "zobral si metlu.": broom=1: GOTO 2285 ELSE GOSUB 5200: GOTO 2285
2300 PRINT "balkón susedí so spálňou.": IF broomplace=1 AND broom=0 THEN PRINT "o zábradlie je opretá metla.": GOTO 2285 ELSE 2285

2330 PRINT "vošiel si do spálne. muožeš ísť na východ a sever."
2335 PRINT: INPUT command$: IF command$="x" THEN 2330
2340 IF command$="?" THEN GOSUB 5000: GOTO 2335 ELSE IF command$="i" THEN GOSUB 5100: GOTO 2335 ELSE IF command$="v" THEN 2250 ELSE IF command$="preskúmaj spálňu" THEN PRINT "je to pekná biela štýlová spálňa. na pravej straňe má dvere.": GOTO 2335 ELSE IF command$="s" THEN 2345 ELSE GOSUB 5200: GOTO 2335
2345 PRINT "otvoril si dvere malej kúpelne, v ktorej bola pani domu. zvrieskla, ty si uťekal a vbehol si rovno do rúk majitela.": GOTO 7000
