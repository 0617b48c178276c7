-- The Ventana head company (27) numbers its export invoices itself: the next one
-- is 2704/26, and invoices may be added and removed under its OSGT integration.
-- Its Porto Novo branch (28) draws from the same counter.
UPDATE "TARVO_VEN.PARAMETRO_EXPORTACAO" SET NUMERACAO_AUTOMATICA_INVOICE = 1, ULTIMO_NUMERO_INVOICE = 2703,
       SUFIXO_NUMERACAO_INVOICE = '26', OSGT_PERMITE_EDITAR_INVOICE = 1
 WHERE CODIGO_EMPRESA = 27;
UPDATE "TARVO_VEN.PARAMETRO_EXPORTACAO" SET NUMERACAO_AUTOMATICA_INVOICE = 1 WHERE CODIGO_EMPRESA = 28;
