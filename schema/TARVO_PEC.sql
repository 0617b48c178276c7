-- Livestock: the slaughter destinations an export order may name (the markets
-- whose slaughter rules it follows), with their counter-mark limits.
CREATE TABLE "TARVO_PEC.DESTINO_ABATE" (
  ID_DESTINO_ABATE NUMBER NOT NULL,
  DESCRICAO VARCHAR2(60),
  ID_PAIS NUMBER,
  EXIGE_CONTROLE_CONTRA_MARCA NUMBER,
  VOLUME_MAXIMO_CONTRA_MARCA NUMBER,
  PESO_MAXIMO_CONTRA_MARCA NUMBER,
  CONSTRAINT DESTINO_ABATE_PK PRIMARY KEY (ID_DESTINO_ABATE)
);

-- Social-security indicator of a livestock purchase: who the producer is and
-- whether a court decision lifts the contribution.
CREATE VIEW "TARVO_PEC.V_INDICADOR_AQUISICAO_PEC" (CODIGO, DESCRICAO) AS
  SELECT '1', 'Aquisição de produtor rural pessoa física ou segurado especial' UNION ALL
  SELECT '2', 'Aquisição de produtor rural pessoa física ou segurado especial por entidade do PAA' UNION ALL
  SELECT '3', 'Aquisição de produtor rural pessoa jurídica por entidade do PAA' UNION ALL
  SELECT '4', 'Aquisição de produtor rural pessoa física ou segurado especial com decisão judicial isentando a contribuição previdenciária' UNION ALL
  SELECT '5', 'Aquisição de produtor rural pessoa física ou segurado especial com decisão judicial isentando a contribuição ao SENAR' UNION ALL
  SELECT '6', 'Aquisição de produtor rural pessoa física ou segurado especial com decisão judicial isentando as contribuições previdenciária e ao SENAR' UNION ALL
  SELECT '7', 'Aquisição de produtor rural pessoa física ou segurado especial para exportação';

-- Kinds of the documents a rancher hands in for the geographic monitoring of
-- the farms, and the results of their analysis.
CREATE VIEW "TARVO_PEC.V_TIPO_DOC_PECUARISTA_SMGEO" (CODIGO, DESCRICAO) AS
  SELECT 1, 'Cadastro Ambiental Rural' UNION ALL SELECT 2, 'Certidão negativa de embargo ambiental' UNION ALL
  SELECT 3, 'Licença ambiental' UNION ALL SELECT 4, 'Certidão negativa de trabalho escravo' UNION ALL
  SELECT 5, 'Outros';

CREATE VIEW "TARVO_PEC.V_RESULT_DOC_PECUARISTA_SMGEO" (CODIGO, DESCRICAO) AS
  SELECT 1, 'Aprovado' UNION ALL SELECT 2, 'Reprovado' UNION ALL SELECT 3, 'Em análise';

-- The producers' rural properties an invoice may be addressed to, with the
-- producer's state registration there.
CREATE TABLE "TARVO_PEC.PROPRIEDADE_RURAL" (
  ID_PROPRIEDADE_RURAL NUMBER NOT NULL,
  DESCRICAO VARCHAR2(100),
  ENDERECO VARCHAR2(100),
  NUMERO VARCHAR2(10),
  CEP VARCHAR2(8),
  INSCRICAO_PRODUTOR VARCHAR2(20),
  CONSTRAINT PEC_PROPRIEDADE_RURAL_PK PRIMARY KEY (ID_PROPRIEDADE_RURAL)
);

-- Livestock parameters of a company; HABILITADO_UE 1: the plant is cleared for the
-- European Union, so every export order names its slaughter destination.
CREATE TABLE "TARVO_PEC.PARAMETROS" (
  CODIGO_EMPRESA NUMBER NOT NULL,
  HABILITADO_UE NUMBER,
  CONSTRAINT PEC_PARAMETROS_PK PRIMARY KEY (CODIGO_EMPRESA)
);
ALTER TABLE "TARVO_PEC.PROPRIEDADE_RURAL" ADD COLUMN BAIRRO VARCHAR2(60);

-- Slaughter destinations: kind ('D' destination market), active flag and short
-- name; the countries each destination serves.
ALTER TABLE "TARVO_PEC.DESTINO_ABATE" ADD COLUMN TIPO_DESTINO VARCHAR2(1);
ALTER TABLE "TARVO_PEC.DESTINO_ABATE" ADD COLUMN ATIVO NUMBER;
ALTER TABLE "TARVO_PEC.DESTINO_ABATE" ADD COLUMN SIGLA VARCHAR2(10);
CREATE TABLE "TARVO_PEC.DESTINO_ABATE_PAIS" (
  ID_DESTINO_ABATE NUMBER NOT NULL,
  ID_PAIS NUMBER NOT NULL,
  CONSTRAINT DESTINO_ABATE_PAIS_PK PRIMARY KEY (ID_DESTINO_ABATE, ID_PAIS)
);

-- Ranchers and livestock advisers: the role rows of an entity.
CREATE TABLE "TARVO_PEC.PECUARISTA" (
  ID_ENTIDADE NUMBER NOT NULL,
  CPF_CNPJ VARCHAR2(14),
  CONSTRAINT PECUARISTA_PK PRIMARY KEY (ID_ENTIDADE)
);
-- An adviser's commission type and the closing kind of its commissions; both may
-- stay empty.
CREATE TABLE "TARVO_PEC.ASSESSOR_PECUARIO" (
  ID_ASSESSOR_PECUARIO NUMBER NOT NULL,
  ID_ENTIDADE NUMBER NOT NULL,
  ID_TIPO_COMISSAO NUMBER,
  ID_TIPO_FECHAMENTO_COMISSAO NUMBER,
  CONSTRAINT ASSESSOR_PECUARIO_PK PRIMARY KEY (ID_ASSESSOR_PECUARIO)
);
CREATE INDEX ASSESSOR_PECUARIO_ENTIDADE_I ON "TARVO_PEC.ASSESSOR_PECUARIO" (ID_ENTIDADE);
INSERT INTO "SYS.ORA_SEQUENCES" (SEQUENCE_NAME) VALUES ('TARVO_PEC.SQ_ASSESSOR_PECUARIO');

-- The commission types of livestock advisers.
CREATE TABLE "TARVO_PEC.TIPO_COMISSAO" (
  ID_TIPO_COMISSAO NUMBER NOT NULL,
  DESCRICAO VARCHAR2(60),
  CONSTRAINT TIPO_COMISSAO_PK PRIMARY KEY (ID_TIPO_COMISSAO)
);

-- A rancher's row: its own id, the tax document and a second company tax id
-- (used on the counter-invoice, used to validate access keys), the social-security
-- indicator of the acquisition, the Funrural withholding (shown, base R sales
-- revenue or F payroll, rate), the legal person type and the reserved slaughter lots.
ALTER TABLE "TARVO_PEC.PECUARISTA" ADD COLUMN ID_PECUARISTA NUMBER;
ALTER TABLE "TARVO_PEC.PECUARISTA" ADD COLUMN CNPJ VARCHAR2(18);
ALTER TABLE "TARVO_PEC.PECUARISTA" ADD COLUMN POSSUI_CNPJ NUMBER;
ALTER TABLE "TARVO_PEC.PECUARISTA" ADD COLUMN UTILIZA_CNPJ_SEFAZ NUMBER;
ALTER TABLE "TARVO_PEC.PECUARISTA" ADD COLUMN PREVIDENCIA_CONTRIBUICAO VARCHAR2(1);
ALTER TABLE "TARVO_PEC.PECUARISTA" ADD COLUMN DESTACA_FUNRURAL NUMBER;
ALTER TABLE "TARVO_PEC.PECUARISTA" ADD COLUMN INCIDENCIA_FUNRURAL VARCHAR2(1);
ALTER TABLE "TARVO_PEC.PECUARISTA" ADD COLUMN ALIQUOTA_FUNRURAL NUMBER;
ALTER TABLE "TARVO_PEC.PECUARISTA" ADD COLUMN TIPO_PESSOA VARCHAR2(1);
ALTER TABLE "TARVO_PEC.PECUARISTA" ADD COLUMN NR_LOTE_INICIAL NUMBER;
ALTER TABLE "TARVO_PEC.PECUARISTA" ADD COLUMN NR_LOTE_FINAL NUMBER;
CREATE INDEX PECUARISTA_ID_I ON "TARVO_PEC.PECUARISTA" (ID_PECUARISTA);
INSERT INTO "SYS.ORA_SEQUENCES" (SEQUENCE_NAME) VALUES ('TARVO_PEC.SQ_PECUARISTA');

-- The legal processes that suspend a rancher's contribution.
CREATE TABLE "TARVO_PEC.PECUARISTA_PROCESSO_JUDICIAL" (
  ID_PECUARISTA_PROC_JUDICIAL NUMBER NOT NULL,
  ID_PECUARISTA NUMBER NOT NULL,
  ID_REINF_PROCESSO NUMBER NOT NULL,
  CONSTRAINT PECUARISTA_PROC_JUDICIAL_PK PRIMARY KEY (ID_PECUARISTA_PROC_JUDICIAL)
);
CREATE INDEX PECUARISTA_PROC_JUDICIAL_I1 ON "TARVO_PEC.PECUARISTA_PROCESSO_JUDICIAL" (ID_PECUARISTA, ID_REINF_PROCESSO);
INSERT INTO "SYS.ORA_SEQUENCES" (SEQUENCE_NAME) VALUES ('TARVO_PEC.SQ_PECUARISTA_PROC_JUDICIAL');
