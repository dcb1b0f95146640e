#pragma once
// Special expenses of unlimited deductibility: annuities and permanent burdens, maintenance,
// church tax, tax advice, vocational training of both spouses, school fees, donations,
// interest and domestic employment. Twelve amounts still exist as older single amounts
// beside their split values; every load moves them over while the split is empty. Its
// record carries reference entries, for the children the school fees relate to.
#include "base/EST99GetrennteVeranlDaten.h"
#include "estbase/src/e99kind.h"
#include "forms/main/EST99BerufsAusbildung.h"
#include "forms/main/EST99Schulgeld.h"
#include "forms/main/EST99Spenden.h"
#include "forms/main/EST99Zinsen.h"
#include "frame/afterload.h"

class EST99UnBeschrAbzSA : public AfterEveryLoad<EST99UnBeschrAbzSA, FormularDimensionMapBase> {
    friend AfterEveryLoad;

public:
    static constexpr const char* kClassName = "EST99UnBeschrAbzSA";

    explicit EST99UnBeschrAbzSA(PtBase* db);
    explicit EST99UnBeschrAbzSA(StFormularDimension* record);
    ~EST99UnBeschrAbzSA() override;

    int ExchangeData(StDataExchange* x) override;
    // 1 unless a training record is mapped or one of the tested amounts or split values
    // holds something; interest, domestic receipts, texts, dates and rows do not count.
    int IsEmpty() override;

    // The deductible share of the annuities plus the permanent burdens, into the total of
    // m_GetrSumRentenDauerndeLasten, 0 when it is negative, infinite or not a number; returns
    // that total.
    double CalcRentenUndDauerndeLasten();

    double m_KiStZahlung = 0.0;
    double m_KiStErstattung = 0.0;
    double m_UnterhaltsLeistung = 0.0;
    double m_HauswBeschaeftVerh = 0.0;
    PtDate m_HauswBeschaeftVerhVon;
    PtDate m_HauswBeschaeftVerhBis;
    double m_HauswEinnahmen = 0.0;
    double m_HauswEinnahmenErgebnis = 0.0;
    double m_SteuerberatungsKosten = 0.0;
    double m_SummeUmsaetzLoehne = 0.0;
    PtString m_RentenBezeichnung;
    PtString m_DauerndeLastenBezeichnung;
    double m_RentenGezahlt = 0.0;
    double m_RentenAbziehbar = 0.0;  // per cent
    double m_DauerndeLasten = 0.0;
    double m_Spenden10vH = 0.0;
    double m_Spenden10vHBetriebsFA = 0.0;
    double m_Spenden5vH = 0.0;
    double m_Spenden5vHBetriebsFA = 0.0;
    double m_SpendenParteienBetriebsFA = 0.0;
    double m_SpendenParteien = 0.0;
    double m_SpendenWaelVerBetriebsFA = 0.0;
    double m_SpendenWaelVer = 0.0;
    double m_Zinsen = 0.0;
    PtString m_BerufsAusbBezeichnung;
    PtString m_BerufsAusbAufwendungsart;
    PtString m_BezeichnungSchule;
    double m_Schulgeld = 0.0;
    double m_SummeBetraegeBeras = 0.0;
    double m_SummeBetraegeZuBerBeras = 0.0;
    // Split values, sub-records 2 to 14
    EST99GetrennteVeranlDaten m_GetrUnterhaltsLeistung;
    EST99GetrennteVeranlDaten m_GetrHauswEinnahmenErgebnis;
    EST99GetrennteVeranlDaten m_GetrSteuerberatungsKosten;
    EST99GetrennteVeranlDaten m_GetrSchulgeld;
    EST99GetrennteVeranlDaten m_GetrSpenden10vH;
    EST99GetrennteVeranlDaten m_GetrSpenden5vH;
    EST99GetrennteVeranlDaten m_GetrSpendenParteien;
    EST99GetrennteVeranlDaten m_GetrSpendenWaelVer;
    EST99GetrennteVeranlDaten m_GetrSpenden10vHBetriebsFA;
    EST99GetrennteVeranlDaten m_GetrSpenden5vHBetriebsFA;
    EST99GetrennteVeranlDaten m_GetrSpendenParteienBetriebsFA;
    EST99GetrennteVeranlDaten m_GetrSpendenWaelVerBetriebsFA;
    EST99GetrennteVeranlDaten m_GetrSumRentenDauerndeLasten;
    EST99KindQSet m_objSetEST99KindSchulgeld;
    // Sub-record 1 (taxpayer) and 0 (spouse); null while not mapped
    EST99BerufsAusbildung* m_pobjEST99BerufsAusbildungStpfl = nullptr;
    EST99BerufsAusbildung* m_pobjEST99BerufsAusbildungEhegatte = nullptr;
    EST99ZinsenSet m_objSetEST99Zinsen;
    EST99SchulgeldSet m_objSetEST99Schulgeld;
    EST99SpendenSet m_objSetEST99Spenden;

private:
    // The older single amounts into their split values where these are empty.
    void AfterLoad();
};
