#pragma once
// One pension on Anlage KSO, with its taxable share looked up in the master data's
// annuity tables: by the term when the pension is converted on a date, else by the
// recipient's age when it starts.
#include "base/EST99Stamm.h"
#include "frame/contract.h"

class EST99KSORenten : public ContractMap<EST99KSORenten, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99KSORenten";

    explicit EST99KSORenten(PtBase* db);
    explicit EST99KSORenten(StFormularDimension* record);
    ~EST99KSORenten() override;

    int ExchangeData(StDataExchange* x) override;
    // 1 when no amount, no kind and neither date is given.
    int IsEmpty() override;

    // The taxable share in whole per cent. 0: found, out holds it; -1: no age (start
    // missing, or born in or after the start year); -2: no master data or no table row;
    // -3: a date is not valid. With store, m_ErtragsAnteil takes the share, or 0.0 after
    // a failure; its flags stay as they are. The master data may be null. The age counts a
    // year as completed in the month of birth: days are not compared.
    int CalcErtragsanteil(const PtDate& geburtsdatum, EST99Stamm* stamm, double& out, unsigned short unused,
                          unsigned short store);

    unsigned short m_RenteAus = 0;
    unsigned short m_nachzahlungbeguenst34_3 = 0;
    unsigned short m_fEAnteilManuell = 0;  // read by the host only; the calculation never looks
    unsigned short m_RentenAusVersicherung = 0;
    unsigned short m_GrundstuecksVeraeusserung = 0;
    unsigned short m_SonstigeRente = 0;
    unsigned short m_Witwenrente = 0;
    unsigned short m_Berufsunfaehigkeit = 0;
    unsigned short m_Altersruhegeld = 0;
    double m_NachzahlungFruehereJahreWKo = 0.0;
    double m_NachzahlungFruehereJahre = 0.0;
    double m_WKo = 0.0;
    double m_ErtragsAnteil = 0.0;  // per cent, although stored as an amount
    double m_Rentenbetrag = 0.0;
    PtString m_RenteErlischt;
    PtDate m_RenteWirdUmgewandeltAm;  // end of the term; a valid date makes it a term annuity
    PtDate m_RenteLaeuftSeit;         // start of the term, reference date of the age

private:
    int RechneAnteilAlter(const PtDate& geburtsdatum, EST99Stamm* stamm, double& out, unsigned short unused) const;
    int RechneAnteilLaufzeit(EST99Stamm* stamm, double& out) const;
    int BerechneAlter(const PtDate& geburtsdatum, const PtDate& stichtag) const;
    int BerechneLaufzeit(const PtDate& beginn, const PtDate& ende) const;
    int GetDBEAAlter(EST99Stamm* stamm, int jahre) const;
    int GetDBEALaufzeit(EST99Stamm* stamm, int jahre) const;
};

// Non-zero when the day is the last of its month.
unsigned short IsLastInMonth(int day, int month, int year);
