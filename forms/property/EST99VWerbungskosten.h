#pragma once
// One expense line of Anlage V: a plain line, a text line or a cross line that takes its
// amount from its own spreading records or assets.
#include "forms/property/EST9982ab.h"
#include "forms/property/EST99Wirtschaftsgut.h"

class EST99VWerbungskosten : public ContractMap<EST99VWerbungskosten, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99VWerbungskosten";

    explicit EST99VWerbungskosten(PtBase* db);
    explicit EST99VWerbungskosten(StFormularDimension* record);
    // Bound to no record: every contract operation answers -1.
    EST99VWerbungskosten();
    ~EST99VWerbungskosten() override;

    int ExchangeData(StDataExchange* x) override;
    virtual void Init() { ContractMap::Init(); }
    // Empty without amounts, single values and description.
    int IsEmpty() override;

    // The line's calculation with the form's percentage p (0: not split), this year's 82b
    // share cur and the shares of the expenses one to four years before.
    double BERWerbungskosten(double p, double cur, double vj1, double vj2, double vj3, double vj4);
    void BERWerbungskostenCheck(double p);
    unsigned short bBERESTVWerbungskosten(double p, double cur, double vj1, double vj2, double vj3, double vj4);
    unsigned short Berechnen(double p, double cur, double vj1, double vj2, double vj3, double vj4, int) {
        return bBERESTVWerbungskosten(p, cur, vj1, vj2, vj3, vj4);
    }
    int SetEinzelwert1FromSumme();
    int SetSummeFromEinzelwerte();
    int SetUseEinzelwerte(unsigned short use);

    int m_Typ = 0;      // 1 plain, 2 text, 3 cross line
    int m_Jahr = 0;     // low 16 bits: the year of shares and depreciation
    // Number on the form; 0: passed over by the form's total; 4, 5, 6: the 82b share of
    // this year, of 3-4 and of 1-2 years before; 7: never split; 14-18 and 21 (cross line):
    // its assets' depreciation; 19, 20 (cross line): the first, second 82a sum; 15 counts
    // only with a 16 beside it, and 16 only when 15 holds an asset.
    int m_ZeilenID = 0;
    double m_GesamtBetrag = 0.0;
    unsigned short m_ZuordnungDirekt = 0;  // 1: the non-deductible part is entered, no percentage
    double m_NichtAbziehbarerBetrag = 0.0;
    double m_Werbungskosten = 0.0;
    double m_ErmitteltVerhaeltnismaessig = 0.0;
    PtString m_WKoBezeichnung;
    double m_EinzelWert1 = 0.0;
    double m_EinzelWert2 = 0.0;
    double m_EinzelWert3 = 0.0;
    unsigned short m_bUseEinzelwerte = 0;
    unsigned short m_WieVj = 0;
    unsigned short m_BesonderesBlatt = 0;
    EST9982abSet m_objSetEST9982ab;
    EST99WirtschaftsgutSet m_objSetEST99Wirtschaftsgut;

private:
    // Writes value when it differs and clears the member's derived flags.
    void Update(double& member, double value);
    void Update(unsigned short& member, unsigned short value);
    // Writes value whatever the member held and clears its derived flags.
    template <class T>
    void Force(T& member, const T& value) {
        member = value;
        ClearDerivedFlags(*this, &member);
    }
    double& SummenZiel() { return m_GesamtBetrag != 0.0 ? m_GesamtBetrag : m_Werbungskosten; }
    double EinzelwerteSumme() const;
    void EinzelwerteAusSumme();
};

class EST99VWerbungskostenSet : public SubRecordSet<EST99VWerbungskosten> {
    using SubRecordSet::SubRecordSet;
};
class EST99VWerbungskostenDSet : public ResultSet<EST99VWerbungskosten> {};

// New lines of a kind: on a new record of the database or on an existing record. 0, or
// -1 for a null database or record; the caller owns the map.
int CreateWerbungskosten99(EST99VWerbungskosten*& out, PtBase* db);
int CreateWKoText99(EST99VWerbungskosten*& out, PtBase* db);
int CreateWKoKreuz99(EST99VWerbungskosten*& out, PtBase* db);
int CreateWerbungskosten99(EST99VWerbungskosten*& out, StFormularDimension* record);
int CreateWKoText99(EST99VWerbungskosten*& out, StFormularDimension* record);
int CreateWKoKreuz99(EST99VWerbungskosten*& out, StFormularDimension* record);
unsigned short IsWerbungskosten(const EST99VWerbungskosten* line);
unsigned short IsWKoText(const EST99VWerbungskosten* line);
unsigned short IsWKoKreuz(const EST99VWerbungskosten* line);

// Sums of a line's own records for the line's year.
unsigned short bBERESTVWKoKreuzAfAWerte82a(EST99VWerbungskosten* line, double& first, double& second);
unsigned short bBERESTVWKoKreuzAfAWerte82b(EST99VWerbungskosten* line, double& total, double& current,
                                           double& fromYear1, double& fromYear2, double& fromYear3,
                                           double& fromYear4);
unsigned short bBERESTVWKoKreuzAfAWerteUbwg(EST99VWerbungskosten* line, double& sum);
// The value of a cross line by its number, without writing into the line.
unsigned short BERESTVWKoKreuzAfAWerte(EST99VWerbungskosten* line, double& value);
