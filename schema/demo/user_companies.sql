-- The companies the demo user may work in: every company of the demo data. Loaded
-- last (files load in name order), once every demo company exists.
INSERT INTO "TARVO.USUARIO_EMPRESA" (USERNAME, CODIGO_EMPRESA) SELECT 'DEMO', CODIGO_EMPRESA FROM "TARVO_FIS.EMPRESA";
