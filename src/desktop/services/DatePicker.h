#pragma once

#include <ctime>

#include "engine/Node.h"

namespace pelvaro::desktop {

/// Three wheels, for the day, the month and the year. They turn by a tap above or below the chosen value, by
/// a drag and by the mouse wheel. It starts on today.
class DatePicker : public Node {
public:
    DatePicker();

    /// `box` is in the scene's coordinates.
    void setViewRect(const Rect& box);
    /// `pattern` is written like "dd/MM/yyyy".
    std::string getDate(const std::string& pattern) const;
    /// A text that does not fit the pattern changes nothing.
    void setDate(const std::string& text, const std::string& pattern);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    bool onWheel(Vec2 location, Vec2 notches) override;

private:
    enum class Field { Day, Month, Year };

    Field fieldAt(Vec2 location) const;
    float rowHeight() const;
    /// The middle of the row that lies `steps` below the chosen one.
    float rowY(int steps) const;
    std::tm turned(Field field, int steps) const;
    void turn(Field field, int steps);
    void refresh();
    void addWheel(Field field, const char* heading, const char* format);

    std::tm date_;
    int draggedSteps_ = 0;
    bool dragged_ = false;
};

}  // namespace pelvaro::desktop
