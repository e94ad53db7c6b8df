10 REM the host's clock stands at 14:05:09
20 t$ = TIME$: PRINT "["; t$; "] "; LEN(t$); " "; VAL(LEFT$(TIME$, 2))
30 s$ = "tavena": PRINT LEFT$(s$, 2.9); "|"; RIGHT$(s$, 3); "|"; LEFT$(s$, 0); "|"; RIGHT$(s$, -1); "|"; LEFT$(s$, 99)
40 PRINT VAL("42"); " "; VAL("3.5"); " "; VAL("3,5"); " "; VAL("%1F"); " "; VAL("abc"); " "; VAL("1e3")
50 PRINT STR$(2.5) + "!"; " "; STR$(-1E20); " "; STR$(0.0001)
60 PRINT PEEK(50730); " "; INKEY$; "|"
70 PRINT "žltý kôň"
