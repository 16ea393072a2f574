ALTER TABLE C ADD
	CONSTRAINT FK_FK_Cpid FOREIGN KEY
	(
		pid
	)
	REFERENCES P 
	(
		id
	)
GO
