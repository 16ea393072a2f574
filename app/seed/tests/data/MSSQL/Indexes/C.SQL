DROP INDEX C.IDX_C_PidPozn
GO
CREATE INDEX IDX_C_PidPozn ON C (
	pid,
	Poznámka
) 
GO
DROP INDEX C.IDX_C_Pozn
GO
CREATE INDEX IDX_C_Pozn ON C (
	Poznámka
) 
GO
