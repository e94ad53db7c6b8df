10 PRINT "one"
20 PRINT "a"; "b"; 12.5; -3
30 PRINT "x", "yy", 1
40 PRINT
50 PRINT "zones":PRINT "123456789", "z"
60 PRINT "end";
