if exists (select * from sysobjects where id = object_id('dbo.V') and sysstat & 0xf = 2)
DROP VIEW V
GO
CREATE VIEW V
AS
SELECT a, b FROM T
GO
