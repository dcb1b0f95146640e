/*
 * Declares the record type with its two constructors, its exchange override and the plain public
 * fields that ExchangeData reads and writes. Flags, counts and amounts start at zero and texts and
 * dates default-constructed, so a fresh record holds nothing until the exchange fills it.
 */
#pragma once
// Household help, accommodation in a home and the care lump sum of the main form. Stored
// data: the allowances are amounts the host fills in.
#include "frame/contract.h"

class EST99HaushaltPflege : public ContractMap<EST99HaushaltPflege, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99HaushaltPflege";

    explicit EST99HaushaltPflege(PtBase* db);
    explicit EST99HaushaltPflege(StFormularDimension* record);
    ~EST99HaushaltPflege() override;

    int ExchangeData(StDataExchange* x) override;

    unsigned short m_HaushaltsHilfeKreuz = 0;
    unsigned short m_HeimunterbrOhnePflege = 0;
    unsigned short m_HeimunterbrMitPflege = 0;
    unsigned short m_HeimunterbrStpfl = 0;
    unsigned short m_HeimunterbrEhegatte = 0;
    PtString m_HeimunterbrArt;
    PtString m_HeimunterbrAnschrift;
    PtDate m_HeimunterbrVon;
    PtDate m_HeimunterbrBis;
    PtString m_HaushaltshilfeAntragsgrund;
    unsigned short m_PflegePBIstBeigefuegt = 0;
    unsigned short m_PflegePBHatVorgelegen = 0;
    PtString m_PflegePBFuerPerson;
    PtString m_PflegePBAnderePflegekraefte;
    // A count held as int and exchanged in the flags' slot sequence at slot 1, apart from the flag
    // m_HaushaltsHilfeKreuz.
    int m_HaushaltsHilfe = 0;
    PtDate m_HeimunterbrPflegeVon;
    PtDate m_HeimunterbrPflegeBis;
    PtDate m_HaushaltshilfeVon;
    PtDate m_HaushaltshilfeBis;
    int m_PflegePBAndereAnzahl = 0;
    double m_HeimHaushaltAufwendungen = 0.0;
    // Automatic and manual allowance pairs; this type keeps both and chooses neither.
    double m_AutoBerFreibetrag = 0.0;
    double m_ManuellBerFreibetrag = 0.0;
    double m_ManuellBerFreibetragPflege = 0.0;
    double m_AutoBerFreibetragPflege = 0.0;
};
