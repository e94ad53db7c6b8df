1400 PRINT "vošiel si do malej miestnosti vo vile.": IF wirecut<>1 OR pliers<>1 THEN 7300
1402 PRINT "miestnosť je zariaďená ako pracovňa. na písacom stole stojí telefón a na skrini je velký kufor. muožeš ísť na východ a západ.": callresult=0
1405 PRINT: INPUT command$: IF command$="x" THEN 1400 ELSE IF command$="v" THEN 1330
1410 IF command$="?" THEN GOSUB 5000: GOTO 1405 ELSE IF command$="i" THEN GOSUB 5100: GOTO 1405 ELSE IF command$="z" AND phone=1 AND callresult>0 THEN 1450 ELSE IF command$="preskúmaj kufor" THEN PRINT "kufor je prázdny.": phone=1: GOTO 1405 ELSE IF command$="zober telefón" THEN 1430 ELSE GOSUB 5200: GOTO 1405
1430 GOSUB 5400: IF chance=1 THEN GOSUB 5800: GOTO 1435 ELSE IF chance=2 THEN GOSUB 5600: GOTO 1435 ELSE GOSUB 5700: GOTO 1435
1435 callresult=chance: GOTO 1405

1450 PRINT "si na začiatku tmavej chodby.": IF callresult<>1 THEN PRINT "proťi ťebe ide ňejaká postava. vyšiel si v ňevhodnej chvíli. vzduchom zasvišťal hodený ňuož.": GOTO 7000
1452 PRINT "na východnej, južnej a západnej straňe sú dvere. muožeš ísť na východ, západ, sever a juh."
1455 PRINT: INPUT command$: IF command$="x" THEN 1450 ELSE IF command$="v" AND diamond=0 THEN 1400
1460 IF command$="?" THEN GOSUB 5000: GOTO 1455 ELSE IF command$="i" THEN GOSUB 5100: GOTO 1455
1462 IF command$="z" THEN 1480 ELSE IF command$="s" THEN 1540 ELSE IF command$="preskúmaj dvere" THEN PRINT "južné dvere vedú na ulicu, západné a východné do menších izieb.": GOTO 1455
1464 IF command$="j" AND diamond=0 THEN 7400 ELSE IF command$="j" AND diamond=1 THEN 900 ELSE IF command$="v" AND diamond=1 THEN PRINT "dvere ňemajú kluku a zabuchli sa. klúč od ních ňemáš.": GOTO 1455
1466 IF command$="vyber klúč" AND westkey=0 THEN 1490
1470 GOSUB 5200: GOTO 1455
1480 PRINT "dvere sú zamknuté.": IF westkey=1 THEN PRINT "odomkol si ich klúčom.": GOTO 2790 ELSE IF thinkey=0 AND keybunch=0 THEN PRINT "ňemáš žiadny klúč.": GOTO 1455 ELSE IF keybunch=0 THEN PRINT "ňemáš správny klúč.": GOTO 1455 ELSE PRINT "vyber klúč a odomkni ich.": GOTO 1455
1490 IF thinkey=0 AND keybunch=0 THEN PRINT "ňemáš žiadny klúč.": GOTO 1455 ELSE PRINT "vybral si klúč.": IF keybunch<>0 THEN westkey=1: GOTO 1455 ELSE 1455

1540 PRINT "si v streďe chodby. na východnej straňe je schodisko, na západnej dvere. muožeš ísť na západ, sever, juh, hore a dole."
1545 PRINT: INPUT command$: IF command$="x" THEN 1540 ELSE IF command$="h" THEN 1560
1550 IF command$="?" THEN GOSUB 5000: GOTO 1545 ELSE IF command$="i" THEN GOSUB 5100: GOTO 1545 ELSE IF command$="z" THEN 1590 ELSE IF command$="j" THEN 1450 ELSE IF command$="s" THEN 1700 ELSE IF command$="d" THEN 2380 ELSE GOSUB 5200: GOTO 1545
1560 IF pouch=1 THEN PRINT "vybehol si po schodoch príliš rýchlo a zabudol si na opatrnosť. vypadlo ťi púzdro a narobilo hluk. majitel vyšiel von a dobre mierenou ranou na bradu ťa vyradil z boja.": GOTO 7000 ELSE 1830

1590 PRINT "vošiel si do prepychovo zariaďenej izby, kďe majitelia prijímajú hosťí. na kresle ňiekto ňechal kňihu. velkej izbe dominuje stuol."
1592 IF recorderplace=1 AND cassette=0 THEN PRINT "leží na ňom magnetofónová kazeta."
1594 IF recorderplace=3 THEN PRINT "leží na ňom magnetofón."
1596 PRINT "muožeš ísť na východ a západ."
1598 PRINT: INPUT command$: IF command$="x" THEN 1590 ELSE IF command$="v" THEN 1540 ELSE IF command$="z" THEN 1610
1600 IF command$="?" THEN GOSUB 5000: GOTO 1598 ELSE IF command$="i" THEN GOSUB 5100: GOTO 1598 ELSE GOSUB 5200: GOTO 1598

1610 PRINT "stojíš v streďe izby. muožeš ísť na východ."
1615 PRINT: INPUT command$: IF command$="x" THEN 1610 ELSE IF command$="v" THEN 1590
1620 IF command$="?" THEN GOSUB 5000: GOTO 1615 ELSE IF command$="i" THEN GOSUB 5100: GOTO 1615 ELSE IF command$="zober kazetu" AND recorderplace=1 AND cassette=0 THEN PRINT "zobral si magnetofónovú kazetu.": cassette=1: GOTO 1615 ELSE IF command$="polož kazetu" AND recorderplace=3 AND cassette=1 THEN GOSUB 1650: GOTO 1615
1625 IF command$="preskúmaj knihu" THEN PRINT "je to známy ďetektívny román vražda v orient exprese od agaty kristi.": GOTO 1615
1630 GOSUB 5200: GOTO 1615

1650 safecode$=RIGHT$(STR$(RND(3)),3): IF safecode$<"100" THEN 1650
1655 PRINT "magnetofón sa rozbehol a z reproduktora sa ozval hlas: heslo trezora je "; safecode$
1657 cassette=3: IF pencil<>1 THEN RETURN
1660 PRINT "keď si si kód zapisoval, ceruzka ťi spadla na zem a zakotúlala sa pod skriňu. musíš ju vybrať.": pencil=2
1665 PRINT: INPUT command$: IF command$="x" THEN 1660
1670 IF command$="?" THEN GOSUB 5000: GOTO 1665 ELSE IF command$="i" THEN GOSUB 5100: GOTO 1665 ELSE IF command$="vyber ceruzku" THEN 1680 ELSE GOSUB 5200: GOTO 1665
1680 IF broom=0 THEN PRINT "keď si odsúval skriňu, spadla z ňej malá váza a rozbila ťi hlavu. nabudúce si najskuor nájdi ňiečo, čím ceruzku dočiahňeš.": GOTO 7000 ELSE PRINT "metlou si dočiahol na ceruzku a zapísal si si heslo trezora.": pencil=1: RETURN

1700 PRINT "stojíš na koňci chodby. na východnej a západnej straňe sú dvere. muožeš ísť na východ, západ a juh."
1710 PRINT: INPUT command$: IF command$="x" THEN 1700 ELSE IF command$="v" THEN 1780
1720 IF command$="?" THEN GOSUB 5000: GOTO 1710 ELSE IF command$="i" THEN GOSUB 5100: GOTO 1710 ELSE IF command$="z" THEN 1730 ELSE IF command$="j" THEN 1540 ELSE GOSUB 5200: GOTO 1710

1730 PRINT "vošiel si do kuchyňe. muožeš ísť na východ."
1735 PRINT: INPUT command$: IF command$="x" THEN 1730 ELSE IF command$="v" THEN 1700
1740 IF command$="?" THEN GOSUB 5000: GOTO 1735 ELSE IF command$="i" THEN GOSUB 5100: GOTO 1735 ELSE IF command$="preskúmaj kuchyňu" THEN 1750 ELSE IF command$="zober metlu" AND broom=0 AND broomplace=3 THEN PRINT "zobral si metlu.": broom=1: GOTO 1735 ELSE GOSUB 5200: GOTO 1735
1750 PRINT "na kuchyni ňie je nič zvláštne.": IF broom=0 AND broomplace=3 THEN PRINT "vedla dverí je opretá metla.": GOTO 1735 ELSE 1735

1780 PRINT "vošiel si do večšej izby zariaďenej starším nábytkom."
1782 IF recorderplace=1 THEN PRINT "na malej skryňke je magnetofón." ELSE IF recorderplace=2 AND cassette=0 THEN PRINT "na stole leží magnetofónová kazeta."
1784 PRINT "muožeš ísť na západ."
1786 PRINT: INPUT command$: IF command$="x" THEN 1780 ELSE IF command$="z" THEN 1700
1790 IF command$="?" THEN GOSUB 5000: GOTO 1786 ELSE IF command$="i" THEN GOSUB 5100: GOTO 1786 ELSE IF command$="zober kazetu" AND recorderplace=2 AND cassette=0 THEN PRINT "zobral si magnetofónovú kazetu.": cassette=1: GOTO 1786 ELSE IF command$="polož kazetu" AND recorderplace=1 AND cassette=1 THEN GOSUB 1650: GOTO 1786
1800 GOSUB 5200: GOTO 1786
