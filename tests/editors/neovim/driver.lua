-- Run by neovim_lsp_test.sh in a headless neovim, after the README's lines
-- that start `zemlor lsp`. It opens $QA_SCRIPT, asks the server what an
-- editor asks, and writes the answers as plain lines to $QA_RESULT. Any
-- missing or late answer ends neovim with a failing exit status and the
-- reason as the result's last line, so that the test never waits for more.

local wait_ms = 10000
local binary = vim.env.ZEMLOR_BINARY
local out = {}

local function fail(reason)
  error({ reason = reason }, 0)
end

-- The README's `zemlor` has to be the program under test, not one installed.
local function put_binary_first_on_path()
  vim.env.PATH = vim.fn.fnamemodify(binary, ":h") .. ":" .. vim.env.PATH
  local found = vim.fn.exepath("zemlor")
  if found ~= vim.fn.fnamemodify(binary, ":p") then
    fail("zemlor on PATH is '" .. found .. "', not " .. binary)
  end
end

local function code_of(diagnostic)
  -- neovim 0.7 keeps the protocol's code only in user_data.
  local lsp = diagnostic.user_data and diagnostic.user_data.lsp
  return diagnostic.code or (lsp and lsp.code) or "-"
end

local function attached_clients(buf)
  -- buf_get_clients is the only way on neovim 0.7 and is gone from later ones.
  if vim.lsp.get_clients then
    return vim.lsp.get_clients({ bufnr = buf })
  end
  return vim.lsp.buf_get_clients(buf)
end

local function write_diagnostics(buf)
  local got = vim.wait(wait_ms, function()
    return #vim.diagnostic.get(buf) > 0
  end, 20)
  if not got then
    -- A client counts as attached only once the server has answered initialize.
    local why = next(attached_clients(buf)) and ""
      or "; no server is attached to the script (it quit, never started or never initialized)"
    fail("no diagnostics within " .. wait_ms .. " ms" .. why)
  end
  local diagnostics = vim.diagnostic.get(buf)
  table.sort(diagnostics, function(a, b)
    return a.lnum < b.lnum or (a.lnum == b.lnum and a.col < b.col)
  end)
  for _, d in ipairs(diagnostics) do
    table.insert(out, string.format("diagnostic %d:%d %s %s %s: %s", d.lnum + 1, d.col + 1,
      vim.diagnostic.severity[d.severity], code_of(d), d.source or "-", d.message))
  end
end

-- The one answer of the server to a request, and the client that gave it.
local function ask(buf, method, params)
  local answers, err = vim.lsp.buf_request_sync(buf, method, params, wait_ms)
  if not answers then
    fail(method .. ": " .. tostring(err))
  end
  for client_id, answer in pairs(answers) do
    if answer.err then
      fail(method .. ": error " .. vim.fn.json_encode(answer.err))
    end
    if answer.result ~= nil and answer.result ~= vim.NIL then
      return answer.result, vim.lsp.get_client_by_id(client_id)
    end
  end
  fail(method .. ": no answer")
end

local function at(buf, line, character)
  return { textDocument = { uri = vim.uri_from_bufnr(buf) },
           position = { line = line, character = character } }
end

local function write_lines(heading, lines)
  table.insert(out, heading)
  for _, line in ipairs(lines) do
    table.insert(out, line == "" and "" or "  " .. line)
  end
end

local function write_hover(buf, line, character)
  local hover = ask(buf, "textDocument/hover", at(buf, line, character))
  local contents = hover.contents
  if type(contents) ~= "table" or not contents.kind then
    fail("textDocument/hover: no MarkupContent but " .. vim.fn.json_encode(contents))
  end
  write_lines("hover (" .. contents.kind .. "):", vim.split(contents.value, "\n", { plain = true }))
end

local function write_definition(buf, line, character)
  local found = ask(buf, "textDocument/definition", at(buf, line, character))
  -- A Location, or a list of Locations or LocationLinks.
  local first = found.uri and found or found[1]
  if not first then
    fail("textDocument/definition: an empty list")
  end
  local uri = first.uri or first.targetUri
  local range = first.range or first.targetSelectionRange
  local where = uri == vim.uri_from_bufnr(buf) and "this script" or uri
  table.insert(out, string.format("definition: %s %d:%d", where, range.start.line + 1,
    range.start.character + 1))
end

local function write_formatted(buf)
  local params = { textDocument = { uri = vim.uri_from_bufnr(buf) },
                   options = { tabSize = 8, insertSpaces = true } }
  local edits, client = ask(buf, "textDocument/formatting", params)
  vim.lsp.util.apply_text_edits(edits, buf, client.offset_encoding)
  write_lines("formatted:", vim.api.nvim_buf_get_lines(buf, 0, -1, false))
end

local function run()
  put_binary_first_on_path()
  vim.cmd("edit " .. vim.fn.fnameescape(vim.env.QA_SCRIPT))
  local buf = vim.api.nvim_get_current_buf()
  write_diagnostics(buf)
  -- The 3 of `If 3 = "Y"`, the answer that GetChoice on line 2 stores.
  write_hover(buf, 2, 3)
  write_definition(buf, 2, 3)
  write_formatted(buf)
end

local ok, problem = xpcall(run, function(e)
  return type(e) == "table" and e.reason or debug.traceback(tostring(e))
end)
if not ok then
  table.insert(out, "FAILED: " .. problem)
end
vim.fn.writefile(out, vim.env.QA_RESULT)
vim.cmd(ok and "qall!" or "cquit!")
