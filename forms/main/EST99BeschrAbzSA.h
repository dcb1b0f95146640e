#pragma once
// Special expenses of limited deductibility: provident expenses and building-society
// contributions. Nine insurance amounts still exist as older single amounts beside the
// split values that replaced them; every load moves them over while the split is empty.
#include "base/EST99GetrennteVeranlDaten.h"
#include "forms/main/EST99Bausparkasse.h"
#include "forms/main/EST99Versicherung.h"
#include "frame/afterload.h"

class EST99BeschrAbzSA : public AfterEveryLoad<EST99BeschrAbzSA, FormularDimensionMapBase> {
    friend AfterEveryLoad;

public:
    static constexpr const char* kClassName = "EST99BeschrAbzSA";

    explicit EST99BeschrAbzSA(PtBase* db);
    explicit EST99BeschrAbzSA(StFormularDimension* record);
    ~EST99BeschrAbzSA() override;

    int ExchangeData(StDataExchange* x) override;
    // 1 unless a split value or one of the four contribution amounts holds something.
    int IsEmpty() override;

    // Older single amounts, moved on load
    double m_UnfallVersicherungBezahlt = 0.0;
    double m_FreiwilligeVersicherung = 0.0;
    double m_KrankenVersicherungBezahlt = 0.0;
    double m_KrankenVersicherErstattet = 0.0;
    double m_UnfallVersicherungErstattet = 0.0;
    double m_LebensVersicherungBezahlt = 0.0;
    double m_LebensVersicherungErstattet = 0.0;
    double m_HaftpflichtVersicherungBezahlt = 0.0;
    double m_HaftpflVersicherungErstattet = 0.0;
    double m_ANAnteilSozialversStpfl = 0.0;
    double m_ANAnteilSozialversEhegatte = 0.0;
    double m_BausparBetrag = 0.0;
    PtString m_BausparBezeichnung;
    double m_ZusFreiwPflegeVersStpfl = 0.0;
    double m_ZusFreiwPflegeVersEhegatte = 0.0;
    unsigned short m_WoPBeantragtJa = 0;
    unsigned short m_WoPBeantragtNein = 0;
    // Split values, sub-records 0 to 8
    EST99GetrennteVeranlDaten m_GetrFreiwilligeVersicherung;
    EST99GetrennteVeranlDaten m_GetrKrankenVersicherungBezahlt;
    EST99GetrennteVeranlDaten m_GetrUnfallVersicherungBezahlt;
    EST99GetrennteVeranlDaten m_GetrLebensVersicherungBezahlt;
    EST99GetrennteVeranlDaten m_GetrHaftpflichtVersicherungBezahlt;
    EST99GetrennteVeranlDaten m_GetrKrankenVersicherErstattet;
    EST99GetrennteVeranlDaten m_GetrUnfallVersicherungErstattet;
    EST99GetrennteVeranlDaten m_GetrLebensVersicherungErstattet;
    EST99GetrennteVeranlDaten m_GetrHaftpflVersicherungErstattet;
    EST99BausparkasseSet m_objSetEST99Bausparkasse;
    EST99VersicherungSet m_objSetEST99Versicherung;

private:
    // The older single amounts into their split values where these are empty.
    void AfterLoad();
};
