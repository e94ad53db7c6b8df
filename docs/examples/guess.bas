10 REM Guess the number: the machine thinks of a number from 1 to 100, you guess it.
20 RANDOMIZE
30 n = INT(RND(1) * 100) + 1: tries = 0
40 PRINT "I am thinking of a number from 1 to 100. Guess it."
50 PRINT "Your guess?"
60 INPUT g: tries = tries + 1
70 IF g < 1 OR g > 100 THEN PRINT "From 1 to 100, please.": GOTO 50
80 IF g < n THEN SOUND 300, 150, 1: PRINT g; " is too small.": GOTO 50
90 IF g > n THEN SOUND 600, 150, 1: PRINT g; " is too big.": GOTO 50
100 SOUND 400, 500, 600, 400, 0
110 PRINT "Right! It is "; n; ". You needed "; tries; " tries."
120 PRINT "Another game? Type y for yes."
130 INPUT a$
140 IF a$ = "y" OR a$ = "Y" THEN 30
150 PRINT "Goodbye."
