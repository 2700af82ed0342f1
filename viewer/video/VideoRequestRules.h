// The plain rules of the "Gravar Vídeo 4D" dialog: what it opens with, the line that says how long
// the video will be, why a request cannot be recorded, and what the planner is told once it is
// written. No widgets.
#pragma once

#include <QSize>
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "VideoPlan.h"

class T3DObject;

// The steps offered, in the dialog's order ("Diário", "Decenal", "Quinzenal", "Mensal").
inline constexpr std::array<int, 4> kVideoSteps = {kStepDaily, kStepTenDays, kStepFortnight, kStepMonthly};
// The sizes offered besides the view's own.
inline constexpr QSize kVideoSizeHd{1280, 720};
inline constexpr QSize kVideoSizeFullHd{1920, 1080};

// The request the dialog opens with: the days the schedule covers as the time strip shows them
// (TimeAxisRange, forecast included), the player's step (monthly when it is none of the four), one
// second per step, 1280 × 720, the view on screen.
TVideoRequest DefaultVideoRequest(const std::vector<std::unique_ptr<T3DObject>>& objects,
                                  TDateTime referenceDate, TDateTime statusDate, int stepDays);

// "24 datas, 600 quadros, 24 s"; longer videos in minutes ("1.250 datas, 31.250 quadros, 20 min 50 s").
// A request whose last date is before its first says so instead.
QString VideoSummaryText(const TVideoRequest& request);

// Why request cannot be recorded, as a message box says it; empty when it can. The dialog gives
// only steps, sizes and seconds it offers, so in practice this is the order of the dates.
QString VideoRequestProblem(const TVideoRequest& request);

// "Da vista (1000 × 600)": the view's size as the video would have it (EvenVideoSize).
QString ViewSizeText(QSize viewSize);
// "1280 × 720"
QString VideoSizeText(QSize size);

// What the planner is told once the video is written: where, and with which codec; a codec other
// than H.264 is the encoder's fallback, which some players do not open.
QString VideoWrittenText(const QString& path, const QString& codecName);
