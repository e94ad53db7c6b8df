10 PRINT "dobrý ďeň;": PRINT "a"; "b", "c"
20 INPUT c$: PRINT "you typed "; c$
30 SOUND 680, 120, 1: SOUND 0, 100, 10: SOUND 300, 600, 20, 1: BEEP: CLICK 9
40 k$ = INKEY$: PRINT "key ["; k$; "] hour"; VAL(LEFT$(TIME$, 2))
50 INPUT d$: PRINT "never"
