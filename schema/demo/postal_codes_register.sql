-- Demo postal codes kept by hand in the postal-code register: one whose city is
-- not known (the register lists it with an empty city).
INSERT INTO "TARVO_FIN.CEP" (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO) VALUES ('78600-000', 'AVENIDA MINISTRO JOÃO ALBERTO', NULL, 'CENTRO');
INSERT INTO "TARVO_FIN.CEP" (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO) VALUES ('78890-010', 'RUA DAS ORQUÍDEAS', 5, 'CENTRO');
