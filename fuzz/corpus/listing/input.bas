10 INPUT a$, b$, c$: PRINT "["; a$; "]["; b$; "]["; c$; "]"
20 INPUT a$: PRINT "["; a$; "]"
30 INPUT n, m: PRINT n + m
40 INPUT; x$: INPUT; y$: PRINT x$; "+"; y$
50 INPUT, z$: PRINT z$
60 INPUT q$
