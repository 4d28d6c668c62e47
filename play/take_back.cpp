/*
 * Keeps the user turns on two stacks with the newest at the back and moves whole units between
 * them, so a turn undone and redone keeps its snapshot and steps.
 */
#include "play/take_back.h"

#include <utility>

bool isComputerStep(const TTurnStep& step)
{
    return step.Kind == TTurnStepKind::ComputerMove || step.Kind == TTurnStepKind::ComputerNoMove;
}

void TTakeBack::Clear()
{
    m_undo.clear();
    m_redo.clear();
}

void TTakeBack::BeginTurn(TGameSnapshot before)
{
    m_redo.clear();
    m_undo.push_back(TTakeBackUnit{std::move(before), {}});
}

void TTakeBack::Record(const TTurnStep& step)
{
    if (!m_undo.empty())
        m_undo.back().Steps.push_back(step);
}

TGameSnapshot TTakeBack::Undo()
{
    m_redo.push_back(std::move(m_undo.back()));
    m_undo.pop_back();
    // Returned as a copy, because the unit stays on the redo stack and Redo needs it whole.
    return m_redo.back().Before;
}

std::vector<TTurnStep> TTakeBack::Redo()
{
    m_undo.push_back(std::move(m_redo.back()));
    m_redo.pop_back();
    return m_undo.back().Steps;
}

std::vector<TTurnStep> TTakeBack::PlayedSteps() const
{
    std::vector<TTurnStep> steps;
    for (const TTakeBackUnit& unit : m_undo)
        steps.insert(steps.end(), unit.Steps.begin(), unit.Steps.end());
    return steps;
}
