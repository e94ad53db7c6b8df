495 REM square
500 PRINT "stojíš na zastávke na západnom okraji priestranného námestia. na severe je štadión, z ktorého zňie hudba, na juhu holičstvo a na západe chrám.": PRINT "muožeš ísť na východ, západ, sever a juh."
510 PRINT: INPUT command$: IF command$="x" THEN 500 ELSE 530
520 IF command$="?" THEN GOSUB 5000: GOTO 510 ELSE IF command$="i" THEN GOSUB 5100: GOTO 510 ELSE GOSUB 5200: GOTO 510
530 IF (command$="z" OR command$="s" OR command$="j") AND diamond=1 THEN GOSUB 6200: GOTO 7200
540 IF command$="v" AND diamond=0 THEN 7100 ELSE IF command$="v" AND diamond=1 THEN 7500 ELSE IF command$="z" THEN 560 ELSE IF command$="s" THEN 680 ELSE IF command$="j" THEN 740 ELSE 520

545 REM church exit: the entrance fee is paid on the way out
550 IF money>=5 THEN money=money-5: GOTO 500 ELSE PRINT "ňemáš peňiaze na vstupné, a tak sa von ňedostaňeš.": GOTO 7000

555 REM church entrance: crowded, closed or empty, drawn on each entry
560 PRINT "vošiel si do velkého chrámu.": GOSUB 5400: ON chance GOTO 570, 620, 630: GOTO 570

565 REM crowded church
570 PRINT "chrám je plný ludí, ktorí obďivujú obrazy.": IF candle=0 THEN PRINT "vidíš sviečku."
580 PRINT "muožeš ísť na západ a východ."
590 PRINT: INPUT command$: IF command$="z" THEN 600 ELSE IF command$="v" THEN 550 ELSE IF command$="x" THEN 570 ELSE IF command$="zober sviečku" AND candle=0 THEN PRINT "zobral si sviečku.": candle=1: GOTO 590 ELSE IF command$="?" THEN GOSUB 5000: GOTO 590 ELSE IF command$="i" THEN GOSUB 5100: GOTO 590 ELSE IF command$="preskúmaj sviečku" AND candle=0 THEN PRINT "sviečka je zhasnutá.": GOTO 590 ELSE GOSUB 5200: GOTO 590
600 PRINT "zamiešal si sa do davu a sotva sa odťialto včas dostaňeš von.": GOTO 7000

615 REM closed church
620 PRINT "chrám je momentálňe zatvorený.": SOUND 680,120,1: SOUND 850,120,10: SOUND 1019,120,10: PAUSE 500: GOTO 500

625 REM empty church
630 PRINT "chrám je prázdny. jeho nádherné obrazy ťa tak zaujali, že si zabudol na čas a teraz sa musíš ponáhlať.": IF candle=0 THEN PRINT "vidíš sviečku."
640 PRINT "muožeš ísť na východ."
670 PRINT: INPUT command$: IF command$="v" THEN 550 ELSE IF command$="x" THEN 630 ELSE IF command$="zober sviečku" AND candle=0 THEN PRINT "zobral si sviečku.": candle=1: GOTO 670 ELSE IF command$="?" THEN GOSUB 5000: GOTO 670 ELSE IF command$="i" THEN GOSUB 5100: GOTO 670 ELSE IF command$="preskúmaj sviečku" AND candle=0 THEN PRINT "sviečka je zhasnutá.": GOTO 670 ELSE GOSUB 5200: GOTO 670

675 REM stadium
680 PRINT "stojíš pred tribúnou štadióna. z východu zňie hudba. muožeš ísť na východ, západ a juh."
690 PRINT: INPUT command$: IF command$="x" THEN 680 ELSE IF command$="j" THEN 500 ELSE IF command$="z" THEN 720 ELSE IF command$="v" THEN 700 ELSE 710
700 PRINT "vošiel si do šatňe, kďe sa prezliekali atlétky. začali kričať, pribehol strážňik, vyhodil ťa a pritom ťi zlomil ruku. ležíš v ňemocňici.": GOTO 7000
710 IF command$="?" THEN GOSUB 5000: GOTO 690 ELSE IF command$="i" THEN GOSUB 5100: GOTO 690 ELSE GOSUB 5200: GOTO 690

715 REM guard
720 PRINT "zbadal ťa strážňik a začal ťi nadávať. muožeš ísť na východ."
730 PRINT: INPUT command$: IF command$="x" THEN 720 ELSE IF command$="v" THEN 680 ELSE IF command$="preskúmaj strážnika" THEN PRINT "je to bývalý futbalista, ktorý sa stará o štadión a ňikoho tu ňestrpí.": GOTO 730 ELSE IF command$="?" THEN GOSUB 5000: GOTO 730 ELSE IF command$="i" THEN GOSUB 5100: GOTO 730 ELSE GOSUB 5200: GOTO 730

735 REM barber's
740 PRINT "vošiel si do malého holičstva. holič sedí a číta noviny, zjavňe ňemá prácu. muožeš ísť na sever a juh."
750 PRINT: INPUT command$: IF command$="x" THEN 740 ELSE IF command$="s" THEN 500 ELSE IF command$="preskúmaj holiča" THEN PRINT "je to ňešťastný človek s malým počtom zákazňíkov, ktorý sa poťeší aj maličkosťi.": GOTO 750 ELSE 790
780 IF command$="?" THEN GOSUB 5000: GOTO 750 ELSE IF command$="i" THEN GOSUB 5100: GOTO 750 ELSE GOSUB 5200: GOTO 750
790 IF command$="j" AND diamond=1 THEN GOSUB 6200: GOTO 7200
800 IF command$="j" AND barberdoor=0 THEN PRINT "holič ťa ňepustí ďalej, je to vchod pre personál.": GOTO 750 ELSE IF command$="j" AND barberdoor=1 THEN 820
810 IF command$<>"vyber flašu" THEN 780 ELSE IF cognac=0 THEN PRINT "žiadnu flašu ňemáš.": GOTO 750 ELSE PRINT "holič sa poťešil a odomkol ťi vchod.": barberdoor=1: cognac=0: GOTO 750
815 REM the barber's tune, then on into the street
820 SOUND 405,130,8: SOUND 405,130,10: SOUND 541,260,10: SOUND 541,260,10: SOUND 680,130,10: SOUND 680,130,10: SOUND 607,130,10: SOUND 541,130,10: SOUND 510,260,10: SOUND 454,260,10: SOUND 0,700,10

825 REM street of the villa district
830 PRINT "si na ulici pred holičstvom. medzitým sa zotmelo a ty si vo vilovej štvrťi.": PRINT "muožeš ísť na východ, západ, sever a juh."
840 PRINT: INPUT command$: IF command$="x" THEN 830 ELSE 860
850 IF command$="?" THEN GOSUB 5000: GOTO 840 ELSE IF command$="i" THEN GOSUB 5100: GOTO 840 ELSE GOSUB 5200: GOTO 840
860 IF (command$="v" OR command$="z") AND diamond=1 THEN GOSUB 6200: GOTO 7200
870 IF command$="s" THEN 740 ELSE IF command$="j" THEN 7100 ELSE IF command$="z" THEN 880 ELSE IF command$="v" THEN 900 ELSE 850
875 REM the fall on a banana skin
880 FOR loopcount=500 TO 50 STEP -20: SOUND loopcount,5,5: NEXT loopcount: CLICK 19
890 PRINT "pošmykol si sa na banánovej šupke, zlomil si si nohu a ležíš v ňemocňici.": GOTO 7000
