if exists (select * from sysobjects where id = object_id('dbo.P') and sysstat & 0xf = 3)
	DROP TABLE P
GO
CREATE TABLE P (
	id	INT NOT NULL,
	Kód	VARCHAR(10) DEFAULT 'N' NULL,

	CONSTRAINT PK_P PRIMARY KEY CLUSTERED (
		id
	)  ,

	CONSTRAINT UQ_P_sqlite_autoindex_P_1 UNIQUE NONCLUSTERED (
		Kód
	)  
)
GO
