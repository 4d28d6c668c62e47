#pragma once
// The help file's topics, by the context numbers the game opens it at.

// A message box given this topic has no Help button.
inline constexpr int NoHelpTopic = 0;

inline constexpr int ContentsHelpTopic = 1;
inline constexpr int RulesHelpTopic = 1000;
inline constexpr int PassingHelpTopic = 2200;
// Taking moves back, the hint and the marks on the board.
inline constexpr int TakeBackHelpTopic = 2300;
// Game records: move lists, game files and the game kept over a restart.
inline constexpr int RecordsHelpTopic = 2500;
inline constexpr int AdviceHelpTopic = 4000;
inline constexpr int AboutHelpTopic = 6000;

// The Preferences dialog: one topic per page, which its Help button opens,
// and the topics of its controls, which What's This opens.
namespace PreferencesTopic {
enum : int {
    LogicPage = 3500,
    GameFieldPage = 3600,
    ViewPage = 3700,
    SoundPage = 3800,

    OkButton = 3101,
    RestoreButton = 3102,
    CancelButton = 3103,
    ApplyButton = 3104,
    HelpButton = 3105,

    FieldSize = 3501,
    InitPos = 3502,
    Level = 3503,
    Delay = 3504,

    ColorItem = 3602,
    ChangeColor = 3603,
    SwapColors = 3604,
    Grid = 3605,
    LightEffect = 3606,
    Square = 3607,
    CellMarks = 3608,
    DefaultScheme = 3609,

    ToolBar = 3701,
    ToolTips = 3702,
    FlatButtons = 3703,
    StatusBar = 3704,
    ScorePanel = 3705,
    HistoryPanel = 3706,
    ButtonPanel = 3707,
    MoveHint = 3708,
    ShowLastMove = 3709,
    AnimateMoves = 3710,

    SoundList = 3801,
    Sound = 3802,
    Browse = 3803,
    Test = 3804,
    Stop = 3805,
};
}

// Every topic the game opens, so the help file can be checked for each.
inline constexpr int AllHelpTopics[] = {
    ContentsHelpTopic,
    RulesHelpTopic,
    PassingHelpTopic,
    TakeBackHelpTopic,
    AdviceHelpTopic,
    AboutHelpTopic,
    PreferencesTopic::LogicPage,
    PreferencesTopic::GameFieldPage,
    PreferencesTopic::ViewPage,
    PreferencesTopic::SoundPage,
    PreferencesTopic::OkButton,
    PreferencesTopic::RestoreButton,
    PreferencesTopic::CancelButton,
    PreferencesTopic::ApplyButton,
    PreferencesTopic::HelpButton,
    PreferencesTopic::FieldSize,
    PreferencesTopic::InitPos,
    PreferencesTopic::Level,
    PreferencesTopic::Delay,
    PreferencesTopic::ColorItem,
    PreferencesTopic::ChangeColor,
    PreferencesTopic::SwapColors,
    PreferencesTopic::Grid,
    PreferencesTopic::LightEffect,
    PreferencesTopic::Square,
    PreferencesTopic::CellMarks,
    PreferencesTopic::DefaultScheme,
    PreferencesTopic::ToolBar,
    PreferencesTopic::ToolTips,
    PreferencesTopic::FlatButtons,
    PreferencesTopic::StatusBar,
    PreferencesTopic::ScorePanel,
    PreferencesTopic::HistoryPanel,
    PreferencesTopic::ButtonPanel,
    PreferencesTopic::MoveHint,
    PreferencesTopic::ShowLastMove,
    PreferencesTopic::AnimateMoves,
    PreferencesTopic::SoundList,
    PreferencesTopic::Sound,
    PreferencesTopic::Browse,
    PreferencesTopic::Test,
    PreferencesTopic::Stop,
};
