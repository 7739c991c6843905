#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/ui/TableView.h"
#include "support/UiFixture.h"

namespace {

using engine::TableView;

// A list 260x200 at (45, 39) in content, like the notification list, with rows 40 high.
struct TableViewTest : enginetest::UiFixture {
  TableViewTest() {
    holder = display().newGroup(stage());
    holder->setPosition(40, 22);
    engine::TableViewSpec props;
    props.x = 5;
    props.y = 17;
    props.width = 260;
    props.height = 200;
    props.onRowRender = [this](std::size_t i, engine::Group& row) {
      rendered.push_back(i);
      auto r = display().newRect(row, 0, 0, 260, 39);
      r->setName("row " + std::to_string(i));
    };
    props.onRowTap = [this](std::size_t i) { taps.push_back(i); };
    table = engine->widgets().newTableView(*holder, props);
  }
  void addRows(int n) {
    for (int i = 0; i < n; ++i) table->insertRow(40);
  }
  // Moves the finger in ten steps, then holds it still before letting go: no glide follows.
  void dragAndHold(double x, double y1, double y2) {
    host->touch(engine::TouchPhase::Began, x, y1);
    for (int i = 1; i <= 10; ++i) {
      host->advance(33);
      host->touch(engine::TouchPhase::Moved, x, y1 + (y2 - y1) * i / 10);
    }
    host->advance(TableView::kStaleTouchMs * 2);
    host->touch(engine::TouchPhase::Ended, x, y2);
  }
  std::set<std::size_t> shownRows() const {
    std::set<std::size_t> out;
    for (std::size_t i = 0; i < table->rowCount(); ++i)
      if (table->isRowRendered(i)) out.insert(i);
    return out;
  }
  double top = 39, left = 45;  // the table's top-left in content

  engine::GroupPtr holder;
  std::shared_ptr<TableView> table;
  std::vector<std::size_t> rendered;
  std::vector<std::size_t> taps;
};

TEST_F(TableViewTest, RowsAreRenderedWhenTheyComeIntoViewAndFreedWhenTheyLeave) {
  addRows(20);
  EXPECT_TRUE(rendered.empty());  // from the next loop turn on
  host->advance(0);
  EXPECT_EQ(shownRows(), (std::set<std::size_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(table->rowTop(3), 120);

  dragAndHold(left + 100, top + 150, top + 50);
  EXPECT_FALSE(table->isGliding());
  EXPECT_EQ(table->scrollOffset(), 100);
  EXPECT_EQ(shownRows(), (std::set<std::size_t>{2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(std::count(rendered.begin(), rendered.end(), 0u), 1);
}

TEST_F(TableViewTest, ATapGivesTheIndexOfTheRowUnderIt) {
  addRows(20);
  host->advance(0);
  host->tap(left + 10, top + 130);  // 130 into the list: row 3
  dragAndHold(left + 100, top + 150, top + 50);
  host->tap(left + 10, top + 130);  // scrolled by 100: row 5
  host->tap(left + 10, top + 210);  // below the list's box: clipped away
  EXPECT_EQ(taps, (std::vector<std::size_t>{3, 5}));
}

TEST_F(TableViewTest, AFlickGlidesOnAndStopsAtTheEnd) {
  addRows(20);  // 800 high: the offset runs from 0 to 600
  host->advance(0);
  host->drag(left + 100, top + 190, left + 100, top + 40, 100);
  const double atRelease = table->scrollOffset();
  EXPECT_TRUE(table->isGliding());
  host->advance(200);
  EXPECT_GT(table->scrollOffset(), atRelease + 20);
  host->advance(5000);
  EXPECT_FALSE(table->isGliding());
  EXPECT_GE(table->scrollOffset(), 0);
  EXPECT_LE(table->scrollOffset(), 600);
  // The touch that stops a glide is no tap.
  host->drag(left + 100, top + 190, left + 100, top + 40, 100);
  host->tap(left + 10, top + 10);
  EXPECT_TRUE(taps.empty());
}

TEST_F(TableViewTest, PulledPastTheTopItSpringsBack) {
  addRows(3);  // shorter than the list: it cannot scroll
  host->advance(0);
  host->drag(left + 100, top + 20, left + 100, top + 120, 500);
  EXPECT_LT(table->scrollOffset(), -20);
  host->advance(2000);
  EXPECT_EQ(table->scrollOffset(), 0);
  EXPECT_FALSE(table->isGliding());
}

TEST_F(TableViewTest, DeletingAllRowsFreesThemAndInsertingStartsAfresh) {
  addRows(10);
  host->advance(0);
  host->drag(left + 100, top + 150, left + 100, top + 50, 100);
  EXPECT_TRUE(table->isGliding());
  table->deleteAllRows();
  EXPECT_FALSE(table->isGliding());
  EXPECT_EQ(table->rowCount(), 0u);
  EXPECT_EQ(table->scrollOffset(), 0);
  rendered.clear();
  addRows(2);
  host->advance(0);
  EXPECT_EQ(rendered, (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(table->rowTop(1), 40);
  ASSERT_TRUE(table->clip().has_value());
  EXPECT_EQ(table->clip()->height(), 200);
}

}  // namespace
