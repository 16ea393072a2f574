if exists (select * from sysobjects where id = object_id('dbo.T') and sysstat & 0xf = 3)
	DROP TABLE T
GO
CREATE TABLE T (
	a	INT NOT NULL,
	b	VARCHAR(50) NULL,

	CONSTRAINT PK_T PRIMARY KEY CLUSTERED (
		a
	)  
)
GO
