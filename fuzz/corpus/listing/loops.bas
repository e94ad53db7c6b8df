10 FOR i = 1 TO 3: PRINT i; : NEXT i: PRINT
20 FOR i = 3 TO 1 STEP -1: PRINT i; : NEXT: PRINT
30 FOR i = 5 TO 1: PRINT "never": NEXT i: PRINT "skipped, i ="; i
40 FOR i = 1 TO 2: FOR j = 1 TO 2: PRINT i; j; " "; : NEXT j: NEXT i: PRINT
50 FOR x = 0 TO 1 STEP 0.25: PRINT x; " "; : NEXT x: PRINT
60 FOR i = 1 TO 10: IF i = 3 THEN GOTO 80
70 NEXT i
80 PRINT "left at"; i
90 FOR i = 1 TO 2: FOR j = 1 TO 5: IF j = 2 THEN NEXT i: GOTO 110
100 NEXT j
110 PRINT "after"; i; j
120 FOR n = 1 TO 3
130 IF n = 2 THEN NEXT n
140 PRINT "n"; n
150 NEXT n
