#pragma once
// Agricultural income of one person on Anlage L, with its timber-use record and its gains
// from the sale of a business or part of one.
#include "frame/contract.h"
#include "forms/income/EST99VGTeilbetrieb.h"

class EST99LHolznutzung : public ContractMap<EST99LHolznutzung, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99LHolznutzung";

    explicit EST99LHolznutzung(PtBase* db);
    explicit EST99LHolznutzung(StFormularDimension* record);
    ~EST99LHolznutzung() override;

    int ExchangeData(StDataExchange* x) override;

    // Zeroes the three amounts in memory only; flags and record stay as they are.
    void Clear();

    double m_HolznutzungNr1 = 0.0;
    double m_HolznutzungNr2 = 0.0;
    double m_Ausserordentlich = 0.0;
};

class EST99LEinkuenfte : public ContractMap<EST99LEinkuenfte, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99LEinkuenfte";

    explicit EST99LEinkuenfte(PtBase* db);
    explicit EST99LEinkuenfte(StFormularDimension* record);
    ~EST99LEinkuenfte() override;

    int ExchangeData(StDataExchange* x) override;

    double m_GewinnNichtBerlin = 0.0;
    double m_BeguenstigteSonstigeGewinne = 0.0;
    double m_VGGanzerBetrieb14aAbs1 = 0.0;
    double m_VGGanzerBetriebAlter = 0.0;
    double m_FBNach14aAbs5 = 0.0;
    double m_FBNach14aAbs4 = 0.0;
    double m_AnteilMit34e = 0.0;
    double m_AnteiligerHoechstbetrag = 0.0;
    double m_GewinnAlt_Neu = 0.0;
    double m_AnteilOhne34e = 0.0;
    double m_EntfallenderGewinnFolgeJahr = 0.0;
    double m_EntfallenderGewinnLfdWj = 0.0;
    double m_VGOhneFreibetrag = 0.0;
    double m_ErhoehteAbsetzung = 0.0;
    double m_AnteilVG14aAbs1 = 0.0;
    double m_GesamtVG14aAbs1 = 0.0;
    double m_Gewinn13a = 0.0;
    double m_GewinnMitUntern = 0.0;
    EST99LHolznutzung* m_pobjEST99LHolznutzung = nullptr;  // null while sub-record 0 is not mapped
    EST99VGTeilbetriebSet m_objSetEST99VGTeilbetrieb;
};
