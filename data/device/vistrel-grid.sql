-- The coloured-cap keypad's areas, shared by the sample device database and the
-- program's template of its layouts: a temporary table both builds read and neither
-- file keeps. Coordinates are the faceplate's (layout units, y upwards); the panel moves
-- them by (+130, -1430) onto its picture.
--
-- Three columns of five short caps (areas 91..105), each under its text area (1..15).
-- Each row's first two caps combine side by side into a long cap (106..110), the third
-- column's caps of rows 1 and 2, and of 3 and 4, one above the other (111, 112), whose
-- text areas are 21 and 22. The first two text areas of rows 1 and 2 combine too (16,
-- 17). Caps are numbered 100 + 10 row + 2 column, text areas 300 + 10 row + 2 column, so
-- that every pair's sum is even and names one long area only.
CREATE TEMP TABLE "VistrelGrid" AS
WITH RECURSIVE
  cell(r, c) AS (SELECT 0, 0 UNION ALL
                 SELECT CASE WHEN c = 2 THEN r + 1 ELSE r END, CASE WHEN c = 2 THEN 0 ELSE c + 1 END
                 FROM cell WHERE NOT (r = 4 AND c = 2)),
  centre(r, c, x) AS (SELECT r, c, CASE c WHEN 0 THEN 420 WHEN 1 THEN 1175 ELSE 1930 END FROM cell),
  area(n, isButton, visible, tab, l, t, rr, b, capL, capT, capR, capB, combo, topLeft) AS (
    -- Short text areas and caps.
    SELECT 1 + 3 * r + c, 0, -1, 1 + 3 * r + c, x - 260, -(120 + 720 * r), x + 260, -(370 + 720 * r),
           0, 0, 0, 0, 300 + 10 * r + 2 * c, 0 FROM centre
    UNION ALL
    SELECT 91 + 3 * r + c, -1, -1, 21 + 3 * r + c, x - 170, -(420 + 720 * r), x + 170, -(720 + 720 * r),
           x - 170, -(420 + 720 * r), x + 170, -(720 + 720 * r), 100 + 10 * r + 2 * c, 0 FROM centre
    UNION ALL
    -- Long caps side by side, one a row.
    SELECT 106 + r, -1, 0, 0, 250, -(420 + 720 * r), 1345, -(720 + 720 * r),
           250, -(420 + 720 * r), 1345, -(720 + 720 * r), 202 + 20 * r, 100 + 10 * r FROM centre WHERE c = 0
    UNION ALL
    -- Long text areas over the long caps of rows 1 and 2.
    SELECT 16 + r, 0, 0, 0, 160, -(120 + 720 * r), 1435, -(370 + 720 * r),
           0, 0, 0, 0, 602 + 20 * r, 300 + 10 * r FROM centre WHERE c = 0 AND r < 2
    UNION ALL
    -- Long caps one above the other in the third column, and their text areas.
    SELECT 111 + r / 2, -1, 0, 0, 1760, -(420 + 720 * r), 2100, -(1440 + 720 * r),
           1760, -(420 + 720 * r), 2100, -(1440 + 720 * r), 218 + 20 * r, 104 + 10 * r FROM centre WHERE c = 2 AND r IN (0, 2)
    UNION ALL
    SELECT 21 + r / 2, 0, 0, 0, 1670, -(120 + 720 * r), 2190, -(370 + 720 * r),
           0, 0, 0, 0, 0, 0 FROM centre WHERE c = 2 AND r IN (0, 2))
SELECT n AS "PanelButtonNumber", isButton AS "IsButton", visible AS "InitiallyVisible", tab AS "TabOrder",
       l AS "XTopLeft", t AS "YTopLeft", rr AS "XBottomRight", b AS "YBottomRight",
       capL AS "CapLeft", capT AS "CapTop", capR AS "CapRight", capB AS "CapBottom",
       -- A cap's cut path reaches 20 beyond its cap; a text area has none.
       CASE WHEN isButton THEN capL - 20 ELSE 0 END AS "CutPathLeft",
       CASE WHEN isButton THEN capT + 20 ELSE 0 END AS "CutPathTop",
       CASE WHEN isButton THEN capR + 20 ELSE 0 END AS "CutPathRight",
       CASE WHEN isButton THEN capB - 20 ELSE 0 END AS "CutPathBottom",
       combo AS "ComboId", topLeft AS "TopLeftComboId",
       CASE WHEN isButton THEN 'Cap ' ELSE 'Text ' END || n AS "ButtonNameInReport",
       -- The first row's heights are not all positive: an opened layout's derived areas
       -- take those of the second.
       CASE WHEN n = 1 THEN 0 WHEN isButton THEN 2.0 ELSE 3.0 END AS "ArialFontHeightMM",
       CASE WHEN isButton THEN 2.5 ELSE 3.5 END AS "TalvorinFontHeightMM",
       CASE WHEN n = 1 THEN 0.125 WHEN isButton THEN 0.1 ELSE 0.15 END AS "LineHeightIN"
FROM area;
