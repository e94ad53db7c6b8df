10 REM Times tables: ten questions, each one spoken; type the answer and press Enter.
20 RANDOMIZE
30 right = 0
40 PRINT "Times tables. Ten questions."
50 FOR q = 1 TO 10
60 a = INT(RND(1) * 9) + 2: b = INT(RND(1) * 9) + 2
70 PRINT "How much is "; a; " times "; b; "?"
80 INPUT answer
90 IF answer = a * b THEN right = right + 1: SOUND 523, 659, 784, 200, 0: PRINT "Right." ELSE BEEP: PRINT "No, "; a; " times "; b; " is "; a * b; "."
100 NEXT q
110 PRINT "You answered "; right; " of 10 right."
120 IF right = 10 THEN PRINT "Excellent!" ELSE IF right >= 7 THEN PRINT "Well done." ELSE PRINT "Keep practising."
