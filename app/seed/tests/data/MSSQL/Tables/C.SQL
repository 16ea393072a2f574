if exists (select * from sysobjects where id = object_id('dbo.C') and sysstat & 0xf = 3)
	DROP TABLE C
GO
CREATE TABLE C (
	nC	INT NOT NULL,
	pid	INT NULL,
	Poznámka	TEXT NULL,

	CONSTRAINT PK_C PRIMARY KEY CLUSTERED (
		nC
	)  
)
GO
