10 PRINT "dobrý deň"
