10 a = 1: b = 0
20 IF a THEN PRINT "then": PRINT "both" ELSE PRINT "else"
30 IF b THEN PRINT "wrong" ELSE PRINT "else": PRINT "too"
40 IF b THEN PRINT "wrong": PRINT "wrong"
50 IF a THEN IF b THEN PRINT "wrong" ELSE PRINT "inner else" ELSE PRINT "wrong"
60 IF b THEN PRINT "wrong" ELSE IF a THEN PRINT "chain" ELSE PRINT "wrong"
70 IF a = 1 THEN 90
80 PRINT "skipped"
90 IF a = 2 THEN 80 ELSE 100
100 c$ = "?": IF c$ = "?" THEN PRINT "question" ELSE PRINT "wrong"
110 IF a THEN
120 PRINT "empty branch"; : IF b THEN ELSE PRINT " ok"
