40 PRINT "forty": GOTO 60
10 PRINT "ten": GOTO 40
50 PRINT "skipped"
60 FOR k = 0 TO 4
70 ON k GOTO 100, 110, 120
80 PRINT k; " past the list"
90 NEXT k: END
100 PRINT "first": GOTO 90
110 PRINT "second": GOTO 90
120 PRINT "third": GOTO 90
