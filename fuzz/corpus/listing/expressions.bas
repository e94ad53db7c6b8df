10 PRINT 1 + 2 * 3; " "; (1 + 2) * 3; " "; 2 ^ 3 ^ 2; " "; -2 ^ 2; " "; 2 ^ -1
20 PRINT 7 MOD 3; " "; -7 MOD 3; " "; 7.9 MOD 3.9; " "; 10 / 4
30 PRINT 1 < 2; " "; 2 < 1; " "; "ab" < "b"; " "; "a" = "a"; " "; "a" <> "a"
40 PRINT 6 AND 3; " "; 6 OR 3; " "; NOT 0; " "; NOT -1; " "; NOT 1 = 2
50 PRINT 1 = 1 AND 2 = 2; " "; 1 = 2 OR 3 = 3
60 a$ = "tav" + "ena": b = LEN(a$) * 2: PRINT a$; b
70 PRINT INT(2.9); " "; INT(-2.9); " "; +5
