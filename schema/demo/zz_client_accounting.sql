-- The clients' accounts per company and per outgoing order category: a company
-- with a chart of accounts for its clients (8001), one without any account (8002)
-- and a branch of 8001 (8003) with an account of its own, which may also give its
-- clients the accounts of its head company. The demo user may work in all three
-- (the demo's own list of the user's companies is read before these exist).
INSERT INTO "TARVO_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE, UF) VALUES
  (8001, 'FRIGORIFICO SERRA AZUL LTDA', 'IND', 'MT'),
  (8002, 'SERRA AZUL ARMAZENS GERAIS LTDA', 'COM', 'MT'),
  (8003, 'FRIGORIFICO SERRA AZUL LTDA - FILIAL SINOP', 'IND', 'MT');
INSERT INTO "TARVO_FIS.FILIAL" (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (8001, 8003);
INSERT INTO "TARVO.USUARIO_EMPRESA" (USERNAME, CODIGO_EMPRESA) VALUES ('DEMO', 8001), ('DEMO', 8002), ('DEMO', 8003);

-- 8001: clients (synthetic) with two analytic client accounts, one inactive;
-- 8003: one analytic client account.
INSERT INTO "TARVO_FIS.CONTA_CONTABIL" (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CLASSIFICACAO, ATIVA,
  TIPO_CLASSIFICACAO, CODIGO_EMPRESA, CODIGO_CONTA_PAI) VALUES
  (8100, 18000, 'CLIENTES SERRA AZUL', '1.1', 1, 'A', 8001, NULL),
  (8101, 18001, 'CLIENTES ATACADO', '1.1.0001', 1, 'A', 8001, 8100),
  (8102, 18002, 'CLIENTES VAREJO (ENCERRADA)', '1.1.0002', 0, 'A', 8001, 8100),
  (8301, 18301, 'CLIENTES FILIAL SINOP', '1.1.0001', 1, 'A', 8003, NULL);
INSERT INTO "TARVO_FIS.CONTA_CONTABIL_CLIENTE" (CODIGO_CONTA_CONTABIL) VALUES (8101), (8102), (8301);

-- The accounting history of sales postings.
INSERT INTO "TARVO_FIS.HISTORICO" (ID_HISTORICO, CODIGO_HISTORICO, DESCRICAO) VALUES
  (8001, 801, 'VENDA DE MERCADORIAS A PRAZO');
