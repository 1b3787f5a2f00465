// Hostile HTML for the sanitiser (the usual filter-evasion forms) and a checker of the stored form.
import { pageLinkHref } from '../../document/links.js';

/// Holds hostile inputs: each would run script, load something or style the page if stored as it stands.
export const hostileInputs = [
  '<script>alert(1)</script>word',
  '<ScRiPt>alert(1)</sCrIpT>',
  '<SCRIPT SRC=//example.invalid/x.js></SCRIPT>',
  '<img src=x onerror=alert(1)>',
  '<IMG SRC=x OnErRoR=alert(1)>',
  '<img/src/onerror=alert(1)>',
  '<IMG SRC=`javascript:alert(1)`>',
  '<img """><script>alert(1)</script>">',
  '<a href="javascript:alert(1)">x</a>',
  '<a href="JaVaScRiPt:alert(1)">x</a>',
  '<a href=" javascript:alert(1)">x</a>',
  '<a href=javascript:alert(1)>x</a>',
  '<a/href="javascript:alert(1)">x</a>',
  '<a href="jav&#x09;ascript:alert(1)">x</a>',
  '<a href="&#106;&#97;&#118;&#97;&#115;&#99;&#114;&#105;&#112;&#116;&#58;alert(1)">x</a>',
  '<a href="&#x6A;avascript:alert(1)">x</a>',
  '<a href="javascript&colon;alert(1)">x</a>',
  '<a href="java\u0000script:alert(1)">x</a>',
  '<a href="\u0001javascript:alert(1)">x</a>',
  '<a href="%6A%61vascript:alert(1)">x</a>',
  '<a href="data:text/html;base64,PHNjcmlwdD5hbGVydCgxKTwvc2NyaXB0Pg==">x</a>',
  '<a href="vbscript:msgbox(1)">x</a>',
  '<a href="#" onclick="alert(1)">x</a>',
  '<a href="http://example.com" onmouseover=alert(1)>x</a>',
  '<a href="http://example.com" style="background:url(javascript:alert(1))">x</a>',
  '<a href="page:home" onclick=alert(1)>x</a>',
  '<a href="page:home&quot; onclick=&quot;alert(1)">x</a>',
  '<a href="http://x&quot; onclick=&quot;alert(1)">x</a>',
  '<a href="about.html#x onmouseover=alert(1)">x</a>',
  '<a href="#" data-color="#f00&quot; onclick=&quot;alert(1)" data-line="never onclick=alert(1)">x</a>',
  '<a href="http://example.com"<script>alert(1)</script>>y</a>',
  '<a href="http://example.com"><a href="javascript:alert(1)">nested</a></a>',
  '<svg onload=alert(1)>',
  '<svg/onload=alert(1)>',
  '<svg><script>alert(1)</script></svg>',
  '<svg><a xlink:href="javascript:alert(1)"><text>x</text></a></svg>',
  '<svg><a href="javascript:alert(1)">x</a></svg>',
  '<svg><animate onbegin=alert(1) attributeName=x dur=1s>',
  '<svg><![CDATA[</svg><img src=x onerror=alert(1)>]]></svg>',
  '<math><mtext><table><mglyph><style><img src=x onerror=alert(1)>',
  '<math><mi xlink:href="javascript:alert(1)">x</mi></math>',
  '<math href="javascript:alert(1)">x</math>',
  '<iframe src="javascript:alert(1)"></iframe>',
  '<iframe srcdoc="<script>alert(1)</script>"></iframe>',
  '<object data="javascript:alert(1)"></object>',
  '<embed src="javascript:alert(1)">',
  '<body onload=alert(1)>',
  '<details open ontoggle=alert(1)>x</details>',
  '<input onfocus=alert(1) autofocus>',
  '<video><source onerror=alert(1)></video>',
  '<form action="javascript:alert(1)"><button>x</button></form>',
  '<link rel=stylesheet href="javascript:alert(1)">',
  '<meta http-equiv="refresh" content="0;url=javascript:alert(1)">',
  '<style>@import "javascript:alert(1)";</style>',
  '<div style="width: expression(alert(1))">x</div>',
  '<span style="color:red;background:url(javascript:alert(1))">x</span>',
  '<span style="color:#f00&quot; onmouseover=&quot;alert(1)">x</span>',
  '<span style="font-weight:bold;color:expression(alert(1))">x</span>',
  '<font color="#f00 onmouseover=alert(1)">x</font>',
  '<!--<img src=x onerror=alert(1)>-->',
  '<!--[if gte IE 4]><script>alert(1)</script><![endif]-->',
  '<![CDATA[<img src=x onerror=alert(1)>]]>',
  '<scr<script>ipt>alert(1)</scr</script>ipt>',
  '<<script>alert(1);//<</script>',
  '<template><img src=x onerror=alert(1)></template>',
  '<noscript><p title="</noscript><img src=x onerror=alert(1)>">',
  '<textarea><img src=x onerror=alert(1)></textarea>',
  '<title><img src=x onerror=alert(1)></title>',
  '<xmp><img src=x onerror=alert(1)></xmp>',
  '<ul><li onclick=alert(1)>a</li><script>alert(1)</script></ul>',
  '<b><i><u><s><img src=x onerror=alert(1)>deep</s></u></i></b>',
  '<div><ul><li><ol><li><img src=x onerror=alert(1)>n</li></ol></li></ul></div>',
  '</div><img src=x onerror=alert(1)>',
  '<div><img src=x onerror=alert(1)></div></div><script>alert(1)</script>',
  '\u0000<script>alert(1)</script>',
  '<scr\u0000ipt>alert(1)</scr\u0000ipt>',
  '<x onclick=alert(1)>custom</x>',
  '<marquee onstart=alert(1)>x</marquee>',
  '"><script>alert(1)</script>',
  '\'><img src=x onerror=alert(1)>',
  '&lt;script&gt;alert(1)&lt;/script&gt;',
  '<p>unclosed <b>bold <i>italic',
];

const allowedToken = new RegExp([
  '<br>', '<(\\/?)(strong|em|ul|ol|li)>', '<span style="([^"]*)">', '<\\/span>',
  '<a href="([^"]*)"( data-color="#[0-9a-f]{6}")?( data-line="(?:always|hover|hoveroff|never)")?( data-weight="bold")?( style="([^"]*)")?>',
  '<\\/a>', '&(?:amp|lt|gt|quot|#39);', '[^<>&"\']+',
].join('|'), 'y');
const spanStyle = /^(color:#[0-9a-f]{6}([0-9a-f]{2})?(;font-weight:normal)?|font-weight:normal)$/;
const linkStyle = /^(color:#[0-9a-f]{6}(;font-weight:bold)?|font-weight:bold)$/;
const unescape = (text) => text.replace(/&quot;/g, '"').replace(/&#39;/g, "'").replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&amp;/g, '&');

/// List what in a string breaks the stored rich-text form; an empty list means it conforms.
export function storedFormProblems(html) {
  const problems = [];
  const open = [];
  allowedToken.lastIndex = 0;
  while (allowedToken.lastIndex < html.length) {
    const at = allowedToken.lastIndex;
    const match = allowedToken.exec(html);
    if (!match) return [...problems, `unexpected text at ${at}: ${html.slice(at, at + 40)}`];
    const token = match[0];
    if (token.startsWith('</')) {
      const name = token.slice(2, -1);
      if (open.pop() !== name) problems.push(`misnested ${token}`);
      if (html.slice(0, at).endsWith(`<${name}>`)) problems.push(`empty ${name}`);
    } else if (token.startsWith('<') && token !== '<br>') {
      const name = token.slice(1).split(/[ >]/)[0];
      if (name === 'span' && !spanStyle.test(match[3])) problems.push(`span style ${match[3]}`);
      if (name === 'a') {
        const href = unescape(match[4]);
        if (pageLinkHref(href) !== href) problems.push(`unsafe href ${href}`);
        if (match[8] !== undefined && !linkStyle.test(match[9])) problems.push(`link style ${match[9]}`);
      }
      if ((name === 'ul' || name === 'ol') && open.length) problems.push('list not at the top level');
      if (name === 'li' && !['ul', 'ol'].includes(open.at(-1))) problems.push('item outside a list');
      if (['ul', 'ol'].includes(open.at(-1)) && name !== 'li') problems.push(`${name} directly in a list`);
      open.push(name);
    } else if (['ul', 'ol'].includes(open.at(-1))) {
      problems.push('text directly in a list');
    }
  }
  if (open.length) problems.push(`unclosed ${open.join(',')}`);
  return problems;
}
