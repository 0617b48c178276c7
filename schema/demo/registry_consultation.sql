-- The demo company's electronic-document parameters: its document manager on
-- this machine (reached over HTTPS, as a host without a scheme is), the manager
-- route for the taxpayer-registry consultation, no certificate.
INSERT INTO "TARVO_NFE.PARAMETROS" (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO, EDOC_SENHA,
  MENSAGEIRO, CAMINHO_CERTIFICADO, SENHA_CERTIFICADO)
VALUES (1, 'localhost', 8443, 'DEMO', 'demo', 'demo', 'M', NULL, NULL);
