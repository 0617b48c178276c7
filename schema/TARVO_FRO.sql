-- Fleet schema of the host: only what the certificate statements and the entity
-- registry read.

-- The fleet's vehicles and other equipment, by code.
CREATE TABLE "TARVO_FRO.EQUIPAMENTO" (
  CODIGO_EQUIPAMENTO NUMBER NOT NULL,
  DESCRICAO VARCHAR2(200),
  CONSTRAINT EQUIPAMENTO_PK PRIMARY KEY (CODIGO_EQUIPAMENTO)
);

-- The owners of the fleet's hired vehicles, by their CPF or CNPJ.
CREATE TABLE "TARVO_FRO.PROPRIETARIO" (
  ID_PROPRIETARIO NUMBER NOT NULL,
  CNPJ_CPF VARCHAR2(20),
  CONSTRAINT PROPRIETARIO_PK PRIMARY KEY (ID_PROPRIETARIO)
);
