#pragma once
// The Selvono firm's trade bills as a text file of 37-line blocks, for the bills
// of the selected invoices; each bill is marked printed once the printer took
// the file.
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Impressao_Duplicata_Selvono {
void impressao_duplicata_selvono(hostabi::TF_Nota_Faturada& tela);
}
