-- Fleet schema of the host: only what the certificate statements read.

-- The fleet's vehicles and other equipment, by code.
CREATE TABLE "TARVO_FRO.EQUIPAMENTO" (
  CODIGO_EQUIPAMENTO NUMBER NOT NULL,
  DESCRICAO VARCHAR2(200),
  CONSTRAINT EQUIPAMENTO_PK PRIMARY KEY (CODIGO_EQUIPAMENTO)
);
