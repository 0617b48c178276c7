#pragma once
// A host screen's print dialog (PrintDialog1) by role. Header-only.

// Not "abi": the compiler's own headers declare a namespace alias of that name.
namespace hostabi {

// The layouts that ask for a confirmation print only when Execute answers true;
// the choices made in the dialog are not read.
class PrintDialog {
public:
    virtual ~PrintDialog() = default;
    virtual bool Execute() = 0;
};

}  // namespace hostabi
