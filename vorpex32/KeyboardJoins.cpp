// Questions about the internal keyboard's reserved joins, the same for every panel.
#include "vorpex32/Vorpex32App.h"

#include "vorpex32/TextBuffer.h"

// Loads the joins at the first question and keeps them. Null means that the load gave no map or no
// "Keyboard" entry.
const CJoinValue *CVorpex32App::KeyboardJoins()
{
    if (!m_pKeyboardJoinMap)
        LoadKeyboardJoins();
    if (!m_pKeyboardJoinMap)
        return nullptr;
    const auto found = m_pKeyboardJoinMap->find(QStringLiteral("Keyboard"));
    return found == m_pKeyboardJoinMap->end() ? nullptr : found->second.get();
}

// Answers 1 with a name written, 0 when the first join is of another type, and -1 when there is no
// join or the name cannot be written. After 0 the walk can still go on with Next.
int CVorpex32App::GetFirstKeyboardJoin(char *buf, int len, int type)
{
    const CJoinValue *keyboard = KeyboardJoins();
    if (!keyboard || keyboard->Count() == 0)
        return -1;
    m_bJoinListContinues = 0;
    if (keyboard->m_pnTypes.front() != type)
        return 0;
    return WriteText(keyboard->Name(0), buf, len) ? 1 : -1;
}

// A 0 means that a join of another type was passed over and the caller should call again; -1 ends
// the walk. For type 1 and joins of types 1, 2, 1, First answers 1 and the calls here answer 0, 1
// and -1.
int CVorpex32App::GetNextKeyboardJoin(char *buf, int len, int type)
{
    // Next never reads: only the other questions load the keyboard's joins.
    if (!m_pKeyboardJoinMap || m_pKeyboardJoinMap->empty())
        return -1;
    if (!m_bJoinListContinues)
        s_nKeyboardJoinCursor = 1;
    const CJoinValue *keyboard = KeyboardJoins();
    if (!keyboard)
        return -1;
    int &position = s_nKeyboardJoinCursor;
    if (position >= keyboard->Count()) {
        position = 1;
        return -1;
    }
    if (keyboard->m_pnTypes[size_t(position)] != type) {
        ++position;
        m_bJoinListContinues = 1;
        return 0;
    }
    // A failed write leaves the position alone, so the next call tries the same join again.
    if (!WriteText(keyboard->Name(position), buf, len))
        return -1;
    m_bJoinListContinues = 1;
    ++position;
    return 1;
}

int CVorpex32App::GetKeyboardJoinDescription(char *buf, int len, int join, int type)
{
    const CJoinValue *keyboard = KeyboardJoins();
    const int position = keyboard ? keyboard->IndexOf(join, type) : -1;
    return position >= 0 && WriteText(keyboard->Name(position), buf, len) ? 1 : 0;
}

int CVorpex32App::GetKeyboardJoinValue(const QString &name)
{
    const CJoinValue *keyboard = KeyboardJoins();
    const int position = keyboard ? keyboard->IndexOfName(name) : -1;
    // 0 stands for an unknown name.
    return position >= 0 ? keyboard->m_pnJoins[size_t(position)] : 0;
}

int CVorpex32App::IsKeyboardJoin(int join, int type)
{
    const CJoinValue *keyboard = KeyboardJoins();
    return keyboard && keyboard->IndexOf(join, type) >= 0 ? 1 : 0;
}
