10 REM Reaction: a low or a high tone sounds; press l for low or h for high, at once.
20 RANDOMIZE
30 PRINT "Reaction game. You will hear a low or a high tone."
40 PRINT "Press l for a low tone, h for a high one, as fast as you can."
50 score = 0
60 FOR round = 1 TO 5
70 PAUSE 500 + INT(RND(1) * 1000)
80 high = INT(RND(1) * 2)
90 IF high = 1 THEN SOUND 880, 150, 1 ELSE SOUND 220, 150, 1
100 FOR t = 1 TO 60
110 k$ = INKEY$: IF k$ <> "" THEN 140
120 PAUSE 50: NEXT t
130 PRINT "Too slow.": GOTO 170
140 IF (k$ = "h" AND high = 1) OR (k$ = "l" AND high = 0) THEN 160
150 BEEP: PRINT "Wrong key.": GOTO 170
160 score = score + 1: CLICK 9: PRINT "Right, in "; (t - 1) * 50; " milliseconds."
170 NEXT round
180 PRINT "You got "; score; " of 5."
