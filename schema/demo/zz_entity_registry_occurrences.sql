-- Demo occurrences of the wholesale client 6701, one of each consultation type (the
-- SCPC Boa Vista one with its motive, the other one with an attached text file),
-- the SCPC Boa Vista motives, and the information types a supplier may keep on a
-- client (one restricted to its listed values).
INSERT INTO "TARVO_FIN.MOTIVO_OCORRENCIA_SCPC_BV" (CODIGO_MOTIVO_OCORRENCIA, DESCRICAO_MOTIVO_OCORRENCIA) VALUES
  (1, 'TITULO PROTESTADO'),
  (2, 'CHEQUE SEM FUNDOS'),
  (3, 'PENDENCIA FINANCEIRA');
INSERT INTO "TARVO_FIN.OCORRENCIA_CLIENTE" (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA, USUARIO, TIPO_OCORRENCIA,
  TIPO_CONSULTA, HISTORICO, BV_MOTIVO_OCORRENCIA, NOME_ARQUIVO, ARQUIVO, ARQUIVO_OCORRENCIA) VALUES
  (67011, 6701, 45001, 'DEMO', 0, 'E', 'Consulta Serasa sem restrições.', 0, NULL, '', NULL),
  (67012, 6701, 45002, 'DEMO', 0, 'S', 'Consulta SCI sem restrições.', 0, NULL, '', NULL),
  (67013, 6701, 45003, 'DEMO', 0, 'P', 'Consulta SPC sem restrições.', 0, NULL, '', NULL),
  (67014, 6701, 45004, 'DEMO', 0, 'Z', 'Situação cadastral na Sefaz: HABILITADO.', 0, NULL, '', NULL),
  (67015, 6701, 45005, 'DEMO', 0, 'B', 'Título protestado em cartório.', 1, NULL, '', NULL),
  (67016, 6701, 45006, 'DEMO', 0, 'O', 'Visita ao cliente, relatório anexo.', 0, 'relatorio_visita.txt',
   'Cliente visitado; estoque e crédito em ordem.', CAST('Cliente visitado; estoque e crédito em ordem.' AS BLOB));
UPDATE "SYS.ORA_SEQUENCES" SET LAST_NUMBER = 67016 WHERE SEQUENCE_NAME = 'TARVO_FIN.SQ_OCORRENCIA_CLIENTE'
   AND LAST_NUMBER < 67016;
INSERT INTO "TARVO_FIN.TIPO_INFORMACAO" (ID_TIPO_INFORMACAO, DESCRICAO, RESTRICAO_VALOR) VALUES
  (1, 'CONCEITO', 1),
  (2, 'OBSERVAÇÃO', 0);
INSERT INTO "TARVO_FIN.TIPO_INFORMACAO_VALOR" (ID_TIPO_INFORMACAO, VALOR, DESCRICAO) VALUES
  (1, 'A', 'ÓTIMO'),
  (1, 'B', 'BOM'),
  (1, 'C', 'REGULAR');
