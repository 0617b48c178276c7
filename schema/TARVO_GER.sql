-- Schema TARVO_GER: the host's general registers the libraries read.

-- Approval levels of the documents that need an approval.
CREATE TABLE "TARVO_GER.TIPO_ALCADA" (
  ID_TIPO_ALCADA NUMBER NOT NULL,
  DESCRICAO VARCHAR2(100),
  CONSTRAINT TIPO_ALCADA_PK PRIMARY KEY (ID_TIPO_ALCADA)
);
