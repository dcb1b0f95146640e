#pragma once
// One calendar year of a depreciable asset: cost, basis, rate, the year's AfA and the
// residual values. The yearly run fills it from the asset's method and dates; it writes
// the members in memory only and leaves their flags alone.
#include "frame/contract.h"
#include "frame/sets.h"

class EST99Wirtschaftsgut;

class EST99WertEntwicklung : public ContractMap<EST99WertEntwicklung, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99WertEntwicklung";

    explicit EST99WertEntwicklung(PtBase* db);
    EST99WertEntwicklung(StFormularDimension* record, int existing);
    ~EST99WertEntwicklung() override;

    int ExchangeData(StDataExchange* x) override;

    // The yearly run for the asset; the int is not used.
    virtual unsigned short Berechnen(EST99Wirtschaftsgut* asset, int);
    // The AfA case of the asset: 0 without one, else 1 to 3; selects the stepped rates.
    virtual int nTestAfaFallEST99Wirtschaftsgut(const EST99Wirtschaftsgut* asset) const;
    // Empty while no basis is set.
    int IsEmpty() override { return m_Bemessungsgrundlage == 0.0 ? 1 : 0; }

    // Building blocks of the run.
    PtDate CalcAfABeginn(const EST99Wirtschaftsgut* asset) const;
    PtDate CalcAfAEnde(const EST99Wirtschaftsgut* asset) const;
    short CalcAfAMonate(const PtDate& begin, const PtDate& end) const;
    double CalcAfABemessungsgrundlage() const;
    double CalcAfABetrag(short months) const;
    double EffectiveSatz() const { return m_AbwAfASatz != 0.0 ? m_AbwAfASatz : m_AfASatz; }

    // Rates by method.
    double CalcAfASatz(const EST99Wirtschaftsgut* asset) const;
    double CalcAfASatzAfAM_7ABS4(const EST99Wirtschaftsgut* asset) const;
    double CalcAfASatzAfAM_7ABS4Teil(const EST99Wirtschaftsgut* asset) const { return CalcAfASatzAfAM_7ABS4(asset); }
    double CalcAfASatzAfAM_7ABS5(const EST99Wirtschaftsgut* asset) const;
    double CalcAfASatzAfAM_7ABS5Teil(const EST99Wirtschaftsgut* asset) const { return CalcAfASatzAfAM_7ABS5(asset); }
    double CalcAfASatzAfAM_7B(const EST99Wirtschaftsgut*) const { return 2.5; }
    double CalcAfASatzAfAM_7C(const EST99Wirtschaftsgut* a) const { return NoRate(a); }
    double CalcAfASatzAfAM_7K(const EST99Wirtschaftsgut* a) const { return NoRate(a); }
    double CalcAfASatzAfAM_14A15(const EST99Wirtschaftsgut* a) const { return NoRate(a); }
    double CalcAfASatzAfAM_14CABS2(const EST99Wirtschaftsgut* a) const { return NoRate(a); }
    double CalcAfASatzAfAM_14CABS3(const EST99Wirtschaftsgut* a) const { return NoRate(a); }
    double CalcAfASatzAfAM_82a1(const EST99Wirtschaftsgut* a) const { return NoRate(a); }
    double CalcAfASatzAfAM_82a2(const EST99Wirtschaftsgut* a) const { return NoRate(a); }
    double CalcAfASatzAfAM_82b(const EST99Wirtschaftsgut* a) const { return NoRate(a); }

    // The run itself; both return 1.
    unsigned short CalcEST99WertEntwicklung(const EST99Wirtschaftsgut* asset);
    unsigned short bBERWGWertEntwicklung(const EST99Wirtschaftsgut* asset) { return CalcEST99WertEntwicklung(asset); }
    double CalcRestwert() const;
    // -1.0 works the value out from the asset; any other value is taken, rounded up.
    double CalcRestwertVorjahres(const EST99Wirtschaftsgut* asset, double given) const;

    short m_AfAMonate = 0;
    unsigned short m_bAusgelaufen = 0;
    unsigned short m_bBerechnet = 0;
    unsigned short m_bBMGManuell = 0;
    unsigned short m_bAfASatzManuell = 0;  // 1: methods without a rate rule take the rate entered
    double m_Restwert = 0.0;
    double m_RestwertVorjahr = 0.0;
    double m_AfABetrag = 0.0;
    double m_Bemessungsgrundlage = 0.0;
    double m_Zugang = 0.0;
    double m_AnschaffungsKosten = 0.0;
    double m_FesterAfABetrag = 0.0;
    double m_AnteilKuerzung = 0.0;
    double m_AnteilEigengenutzt = 0.0;
    double m_AfASatz = 0.0;
    double m_AbwAfASatz = 0.0;  // not 0: replaces m_AfASatz in every amount
    PtDate m_AfAEnde;
    PtDate m_AfABeginn;
    PtDate m_Jahr;

    // The stepped rates of the asset's case summed over the years 1..years, each year
    // rounded up, from this record's cost.
    double StaffelSumme(const EST99Wirtschaftsgut* asset, int years) const;

private:
    static double NoRate(const EST99Wirtschaftsgut*) { return 0.0; }
};

class EST99WertEntwicklungSet : public SubRecordSet<EST99WertEntwicklung> {
    using SubRecordSet::SubRecordSet;
};
class EST99WertEntwicklungDSet : public ResultSet<EST99WertEntwicklung> {};

// The stepped rate in per cent for an AfA case and a year number (1 is the first year).
double GetStaffelSatz(int afaFall, int jahr);
// The effective rate of a record, 0.0 without one.
double GetAfASatz(const EST99WertEntwicklung* record);
// Stepped AfA over the whole years in a number of months, from the record's cost.
double CalcAfABetrag7Abs5BisVorjahr(EST99WertEntwicklung* record, EST99Wirtschaftsgut* asset, int months);
