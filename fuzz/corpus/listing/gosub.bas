10 PRINT "a"; : GOSUB 100: PRINT "b"; : GOSUB 100: PRINT "c"
20 GOSUB 100
30 PRINT "next line"
40 IF 1 THEN GOSUB 100 ELSE PRINT "wrong"
50 PRINT "after branch"
60 FOR k = 1 TO 3: ON k GOSUB 200, 210, 220: PRINT "<"; k; ">": NEXT k
70 GOSUB 300: PRINT "back from nested"
80 END
100 PRINT "[sub]"; : RETURN
200 PRINT "one"; : RETURN
210 PRINT "two"; : RETURN
220 PRINT "three"; : RETURN
300 PRINT "outer"; : GOSUB 100: PRINT "outer again"; : RETURN
