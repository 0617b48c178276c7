-- Money and shipping marks of demo order 2701: the receivable of the sales order of
-- its released container (invoice VT-2701/26), which a discount may be granted
-- against. The order's destination market (China) asks for counter-marks, at most
-- 1200 boxes or 27,000 kg each; none is recorded yet, and the boxes of the order's
-- products are 27 and 25 kg. Keys 2701 and up; the sequences start above them.
INSERT INTO "TARVO_FIN.TITULO_RECEBER" (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, CODIGO_INDICE, CODIGO_CLIENTE) VALUES (2701, 'VT2701-1', 46366, 46396, 133425, 2701, 2701);
INSERT INTO "TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER" (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (2701, 2701);
UPDATE "SYS.ORA_SEQUENCES" SET LAST_NUMBER = 3000
 WHERE SEQUENCE_NAME IN ('TARVO_VEN.SQ_ORDEM_VENDA_DESCONTO', 'TARVO_VEN.SQ_ORDEM_VENDA_CONTRA_MARCA',
  'TARVO_VEN.SQ_OV_CONTRA_MARCA_ITEM');
-- The net weight of a box of each product, which gives the boxes of a counter-mark.
UPDATE "TARVO_VEN.PRODUTO" SET PESO_LIQUIDO = 27 WHERE SEQUENCIAL_PRODUTO = 2701;
UPDATE "TARVO_VEN.PRODUTO" SET PESO_LIQUIDO = 25 WHERE SEQUENCIAL_PRODUTO = 2702;
